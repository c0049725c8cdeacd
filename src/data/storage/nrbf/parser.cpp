/*
 * Reads a stream in a single forward pass and fills a Graph with its objects, keyed by id. Bytes
 * is the cursor, and its reads end in Take, which checks the length. Run handles the header and
 * then the top-level records; ReadObject picks a reader by record type, and the member and element
 * readers get their values from ReadRun, which calls ReadObject again for an object written in
 * place. References are stored as ids and not followed, so an object may be referred to before it
 * is read. Texts and names stay views into the input, which must outlive the graph.
 */
#include <cstring>
#include <limits>

#include "data/records/field_kinds.h"
#include "data/storage/nrbf/graph.h"

namespace nrbf {
namespace {

/// Objects written inside one another are read by recursion. The records nest six deep.
constexpr int kMaxNesting = 64;

void Require(bool condition, const char* fault) {
    if (!condition) throw DamagedRecord(fault);
}

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    std::string_view Take(std::size_t count) {
        // Must come before the cut: substr would silently shorten the result, and remove_prefix
        // past the end is undefined.
        Require(count <= rest_.size(), "the stream ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t Int() { return Read<std::int32_t>(); }

    int Count() {
        const int count = Int();
        Require(count >= 0, "a count is negative");
        return count;
    }

    /// Its length comes first, seven bits a byte.
    std::string_view Text() {
        std::uint64_t length = 0;
        // The low bits come first: the bytes AC 02 give 0x2C + (2 << 7) = 300. Five bytes carry up
        // to 35 bits, hence the 64-bit length.
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return Take(length);
        }
        throw DamagedRecord("a text's length does not end");
    }

private:
    std::string_view rest_;
};

/// Nothing is allocated on the word of a count: a container grows only as its values are really read.
class Parser {
public:
    Parser(std::string_view bytes, Graph& graph) : in_(bytes), budget_(bytes.size()), graph_(graph) {}

    void Run() {
        Require(in_.Read<RecordType>() == RecordType::Header, "the header is missing");
        graph_.root = {in_.Int()};
        in_.Int();  // the id of a remote call's headers
        Require(in_.Int() == kMajorVersion && in_.Int() == kMinorVersion, "the format's version is unknown");
        for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) ReadObject(type, 0);
    }

private:
    /// Classes are told apart by name alone, so libraries are passed over.
    RecordType NextRecord() {
        for (;;) {
            const auto type = in_.Read<RecordType>();
            if (type != RecordType::Library) return type;
            in_.Int();
            in_.Text();
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            // Read as a byte, since copying anything but 0 or 1 into a bool is undefined.
            case Boolean: return in_.Read<std::uint8_t>() != 0;
            case Int32: return in_.Int();
            case Int64: return in_.Read<std::int64_t>();
            case Single: return in_.Read<float>();
            case Byte:
            case SByte: in_.Take(1); break;
            case Int16:
            case UInt16: in_.Take(2); break;
            case UInt32: in_.Take(4); break;
            case Double:
            case TimeSpan:
            case DateTime:
            case UInt64: in_.Take(8); break;
            case Decimal: in_.Text(); break;
            // UTF-8: the first byte's leading ones give the length.
            case Char: in_.Take(std::max(std::countl_one(in_.Read<std::uint8_t>()) - 1, 0)); break;
            default: throw DamagedRecord("a primitive type is unknown");
        }
        return OtherPrimitive{};
    }

    /// Reads what follows a declared type. Only a bare primitive's type matters: every other value says what it is.
    std::optional<PrimitiveType> ReadTypeInfo(BinaryType type) {
        using enum BinaryType;
        switch (type) {
            case Primitive: return in_.Read<PrimitiveType>();
            case PrimitiveArray: in_.Take(1); break;
            case SystemClass: in_.Text(); break;
            case Class:
                in_.Text();
                in_.Int();
                break;
            default: Require(type < PrimitiveArray, "a member type is unknown");
        }
        return std::nullopt;
    }

    const ClassLayout& ReadLayout(bool hasLibrary) {
        // A deque does not move its elements as it grows at the end, so the pointers that objects
        // keep to their layouts stay valid.
        ClassLayout& layout = graph_.layouts.emplace_back();
        layout.name = in_.Text();
        const int count = in_.Count();
        for (int i = 0; i < count; ++i) layout.memberNames.push_back(in_.Text());
        // Take runs once, before the loop, so the cursor is already past all the type bytes when
        // ReadTypeInfo reads the details behind them.
        for (char type : in_.Take(count))
            layout.memberPrimitives.push_back(ReadTypeInfo(static_cast<BinaryType>(type)));
        if (hasLibrary) in_.Int();
        return layout;
    }

    Reference ReadObject(RecordType type, int depth) {
        Require(depth < kMaxNesting, "objects are nested too deeply");
        const std::int32_t id = in_.Int();
        // Entered before its content is read, so a nested object cannot take the same id. The kind
        // is a placeholder: a ClassWithId that names itself finds an Array and is refused. Map
        // entries do not move, so the reference to this one survives nested inserts.
        const auto [entry, isNew] = graph_.objects.try_emplace(id, Object{Object::Kind::Array});
        Require(isNew, "two objects have one id");
        Object& object = entry->second;

        using enum RecordType;
        switch (type) {
            case String: object = {.kind = Object::Kind::String, .text = in_.Text()}; break;
            case ClassWithMembersAndTypes: ReadMembers(object, ReadLayout(true), depth); break;
            case SystemClassWithMembersAndTypes: ReadMembers(object, ReadLayout(false), depth); break;
            case ClassWithId:
                // Resolve also refuses an id that has not been read yet, so the describing object
                // must come earlier in the stream.
                ReadMembers(object, *graph_.Resolve(nrbf::Reference{in_.Int()}, Object::Kind::Class).layout, depth);
                break;
            case BinaryArray: ReadBinaryArray(object, depth); break;
            case PrimitiveArray: {
                // Read into a variable first, since the order in which a call's arguments are
                // evaluated is not fixed.
                const int length = in_.Count();
                ReadElements(object, length, in_.Read<PrimitiveType>(), depth);
                break;
            }
            case ObjectArray:
            case StringArray: ReadElements(object, in_.Count(), std::nullopt, depth); break;
            default: throw DamagedRecord("a record type is unknown or out of place");
        }
        return {id};
    }

    void ReadMembers(Object& object, const ClassLayout& layout, int depth) {
        // The layout is set before the members are read, so an object nested in this one may name
        // it as its class.
        object = {.kind = Object::Kind::Class, .layout = &layout};
        const int count = static_cast<int>(layout.memberNames.size());
        for (int index = 0; index < count;) {
            const auto [value, times] = ReadRun(layout.memberPrimitives[index], count - index, depth);
            // A NullRun of five bytes can fill thousands of members, so the places are paid for
            // before they are made.
            budget_.Spend(times);
            object.values.insert(object.values.end(), times, value);
            index += times;
        }
    }

    void ReadBinaryArray(Object& array, int depth) {
        const auto shape = in_.Read<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset, "an array's shape is unknown");
        const int rank = in_.Count();
        std::int64_t length = 1;
        for (int i = 0; i < rank; ++i) {
            // Both factors fit in an int, so the product fits in 64 bits, and the check at each
            // step keeps that true. Sizes 3 and 4 give 12 elements.
            length *= in_.Count();
            Require(length <= std::numeric_limits<int>::max(), "an array is too long");
        }
        if (shape >= ArrayShape::SingleOffset) in_.Take(rank * sizeof(std::int32_t));
        ReadElements(array, static_cast<int>(length), ReadTypeInfo(in_.Read<BinaryType>()), depth);
    }

    void ReadElements(Object& array, int length, std::optional<PrimitiveType> primitive, int depth) {
        for (int index = 0; index < length;) {
            const auto [value, times] = ReadRun(primitive, length - index, depth);
            // One null is kept for a whole run, so the values held grow with the bytes read and
            // need no budget here.
            array.values.push_back(value);
            index += times;
        }
    }

    /// The next value, and how many of the `room` places that are left it fills.
    std::pair<Value, int> ReadRun(std::optional<PrimitiveType> primitive, int room, int depth) {
        // A bare primitive has no record type before it, so NextRecord would misread its bytes.
        if (primitive) return {ReadPrimitive(*primitive), 1};
        switch (const RecordType type = NextRecord()) {
            case RecordType::TypedPrimitive: return {ReadPrimitive(in_.Read<PrimitiveType>()), 1};
            case RecordType::Reference: return {Reference{in_.Int()}, 1};
            case RecordType::Null: return {Null{}, 1};
            case RecordType::NullRun256:
            case RecordType::NullRun: {
                const int times = type == RecordType::NullRun ? in_.Int() : in_.Read<std::uint8_t>();
                // With less than 1 the caller's loop would not advance; with more than room its
                // index would pass the declared end.
                Require(times >= 1 && times <= room, "a run of nulls does not fit");
                return {Null{}, times};
            }
            // An object written in place becomes a reference to its own id, just like one written
            // elsewhere.
            default: return {ReadObject(type, depth + 1), 1};
        }
    }

    Bytes in_;
    Budget budget_;
    Graph& graph_;
};

}  // namespace

void ParseGraph(std::string_view bytes, Graph& graph) {
    Parser(bytes, graph).Run();
}

}  // namespace nrbf
