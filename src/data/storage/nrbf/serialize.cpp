/*
 * Writes a record as a stream that Deserialize can read back. The function templates at the top
 * turn a C++ type into its name and member descriptions, and Writer emits them with the values.
 * Run starts with the root; PutValue writes primitives and strings in place and queues lists and
 * records through PutReference, and the loop in Run drains that queue, which grows as queued
 * objects are written. A record's descriptions and values both follow the order of ForEachField,
 * so a reader can match them up.
 */
#include <deque>
#include <functional>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "data/records/field_kinds.h"
#include "data/storage/nrbf/format.h"
#include "data/storage/nrbf/nrbf.h"

namespace nrbf {
namespace {

constexpr std::int32_t kRootId = 1, kNoHeaders = -1, kLibraryId = 2;
constexpr std::string_view kLibrary = "Heldra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kIntClass =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct Member {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive{};
    std::string className;
};

template <class T>
std::string NameInStream() {
    if constexpr (HasNamedFields<T>) {
        return std::string(T::kTypeName);
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return fmt::format("{}[[{}]]", kListClass, kIntClass);
    } else {
        return fmt::format("{}[[{}, {}]]", kListClass, T::value_type::kTypeName, kLibrary);
    }
}

template <class T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    return sizeof(T) == sizeof(std::int32_t) ? PrimitiveType::Int32 : PrimitiveType::Int64;
}

template <class T>
Member MemberOf(std::string_view name) {
    if constexpr (OptionalField<T>) {
        return MemberOf<typename T::value_type>(name);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {name, BinaryType::Primitive, PrimitiveOf<T>()};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {name, BinaryType::String};
    } else {
        return {name, ListField<T> ? BinaryType::SystemClass : BinaryType::Class, {}, NameInStream<T>()};
    }
}

template <HasNamedFields T>
std::vector<Member> MembersOf(const T& record) {
    std::vector<Member> members;
    ForEachField(record, [&]<class F>(std::string_view name, const F&) { members.push_back(MemberOf<F>(name)); });
    return members;
}

template <class Element>
Member ItemsOf() {
    if constexpr (HasNamedFields<Element>) {
        return {kListItems, BinaryType::Class, {}, fmt::format("{}[]", NameInStream<Element>())};
    } else {
        return {kListItems, BinaryType::PrimitiveArray, PrimitiveType::Int32};
    }
}

template <class Element>
std::vector<Member> MembersOf(const std::vector<Element>&) {
    // PutObject writes the three values in this same order.
    return {ItemsOf<Element>(), MemberOf<int>(kListSize), MemberOf<int>(kListVersion)};
}

/// Writes breadth first: a member that is an object gets a reference, and the object follows later.
class Writer {
public:
    // Consumes the Writer, whose output is moved out, so it runs on a temporary. The root must
    // stay in place and unchanged until it returns, since the queue holds references into it.
    template <class T>
    std::string Run(const T& root) && {
        Put(RecordType::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::Library, kLibraryId);
        PutText(kLibrary);
        PutObject(kRootId, root);
        // Each entry is popped only after its call, as a callable must not be destroyed while it
        // runs. The push_back calls made meanwhile leave references to a deque's elements valid.
        for (; !referenced_.empty(); referenced_.pop_front()) referenced_.front()();
        Put(RecordType::End);
        return std::move(out_);
    }

private:
    // Copies raw bytes, so each argument's type sets its width: the header call writes 1 + 4 * 4 =
    // 17 bytes, and a container's size must first be cast to 32 bits.
    template <class... Plain>
    void Put(Plain... values) {
        (out_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // The cast keeps the low byte: a length of 300 gives AC, then 300 >> 7 = 2 gives 02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        out_ += text;
    }

    // Has to write just what the parser's ReadTypeInfo consumes for the same type, or all that
    // follows is read out of step.
    void PutTypeInfo(const Member& member) {
        using enum BinaryType;
        if (member.type == Primitive || member.type == PrimitiveArray) Put(member.primitive);
        if (member.type == SystemClass || member.type == Class) PutText(member.className);
        if (member.type == Class) Put(kLibraryId);
    }

    void PutLayout(std::int32_t id, std::string_view name, const std::vector<Member>& members, bool isSystem) {
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(name);
        Put(static_cast<std::int32_t>(members.size()));
        for (const Member& member : members) PutText(member.name);
        for (const Member& member : members) Put(member.type);
        for (const Member& member : members) PutTypeInfo(member);
        if (!isSystem) Put(kLibraryId);
    }

    template <class Write>
    void PutReference(Write write) {
        // The id is taken now and captured by value, since nextId_ may have moved on by the time
        // the object is written.
        const std::int32_t id = nextId_++;
        Put(RecordType::Reference, id);
        referenced_.push_back([write, id] { write(id); });
    }

    template <class T>
    void PutValue(const T& value) {
        if constexpr (OptionalField<T>) {
            // A Null record fits only where a record is expected, not in place of a bare
            // primitive.
            value ? PutValue(*value) : Put(RecordType::Null);
        } else if constexpr (std::is_arithmetic_v<T>) {
            Put(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Put(RecordType::String, nextId_++);
            PutText(value);
        } else {
            PutReference([this, &value](std::int32_t id) { PutObject(id, value); });
        }
    }

    /// Only the first object of a class describes it; the others point at that one.
    template <class T>
    void PutObject(std::int32_t id, const T& object) {
        // If the first object of a class has id 5, a later one with id 6 writes ClassWithId, 6, 5
        // and no layout. The key is the C++ type, so lists of different elements are described
        // separately.
        if (const auto [first, isFirst] = firstOfClass_.try_emplace(typeid(T), id); isFirst) {
            PutLayout(id, NameInStream<T>(), MembersOf(object), ListField<T>);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        if constexpr (ListField<T>) {
            PutReference([this, &object](std::int32_t arrayId) { PutArray(arrayId, object); });
            const std::int32_t version = 0;
            Put(static_cast<std::int32_t>(object.size()), version);
        } else {
            ForEachField(object, [this](std::string_view, const auto& field) { this->PutValue(field); });
        }
    }

    template <class Element>
    void PutArray(std::int32_t id, const std::vector<Element>& elements) {
        const auto length = static_cast<std::int32_t>(elements.size());
        if constexpr (HasNamedFields<Element>) {
            const std::int32_t rank = 1;
            Put(RecordType::BinaryArray, id, ArrayShape::Single, rank, length, BinaryType::Class);
            // Only the type's details are written, the class name and the library id, so the
            // member's name can be empty.
            PutTypeInfo(MemberOf<Element>({}));
        } else {
            Put(RecordType::PrimitiveArray, id, length, PrimitiveOf<Element>());
        }
        // The loop variable must be a reference: a queued writer keeps the element's address, and
        // a copy would be gone when it runs.
        for (const Element& element : elements) PutValue(element);
    }

    std::string out_;
    // Ids 1 and 2 belong to the root and the library.
    std::int32_t nextId_ = kLibraryId + 1;
    std::deque<std::function<void()>> referenced_;
    std::map<std::type_index, std::int32_t> firstOfClass_;
};

}  // namespace

template <SaveRecord T>
std::string Serialize(const T& record) {
    return Writer().Run(record);
}

template std::string Serialize(const HeldraPlayerData&);
template std::string Serialize(const HeldraPlayerGameData&);

}  // namespace nrbf
