/*
 * Turns the bytes of a save file into a record in two passes: ParseGraph builds the objects, then
 * Binder walks the record's type and the graph side by side from the root. Bind picks its branch
 * by the field's type and comes back to itself through BindRecord and ElementsOf, with one budget
 * for the whole walk. A fault ends the walk with an exception, so no half-filled record is
 * returned.
 */
#include <span>

#include <fmt/format.h>

#include "data/records/field_kinds.h"
#include "data/storage/nrbf/graph.h"
#include "data/storage/nrbf/nrbf.h"

namespace nrbf {
namespace {

/// Fills a record from a graph. It follows the record's types, which are not recursive, so a cycle cannot trap it;
/// the budget stops a graph that refers to the same large object again and again.
class Binder {
public:
    Binder(const Graph& graph, std::size_t streamSize) : graph_(graph), budget_(streamSize) {}

    template <class T>
    void Bind(const Value& value, std::string_view name, T& field) {
        budget_.Spend(1);
        if constexpr (OptionalField<T>) {
            Bind(value, name, field.emplace());
        } else if constexpr (ListField<T>) {
            // A null element, unlike a null member, is not skipped: it fails in Bind.
            for (const Value& element : ElementsOf(value, name)) Bind(element, name, field.emplace_back());
        } else if constexpr (HasNamedFields<T>) {
            BindRecord(value, name, field);
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = graph_.Resolve(value, Object::Kind::String).text;
        } else {
            // The type must match exactly: an Int64 in the stream does not fill an int field.
            if (!std::holds_alternative<T>(value)) ThrowWrongType(name);
            field = std::get<T>(value);
        }
    }

private:
    [[noreturn]] static void ThrowWrongType(std::string_view name) {
        throw DamagedRecord(fmt::format("{} is of the wrong type", name));
    }

    const Object& Instance(const Value& value) {
        const Object& object = graph_.Resolve(value, Object::Kind::Class);
        budget_.Spend(object.values.size());
        return object;
    }

    template <class T>
    void BindRecord(const Value& value, std::string_view name, T& record) {
        const Object& object = Instance(value);
        if (object.layout->name != T::kTypeName) ThrowWrongType(name);
        ForEachField(record, [&](std::string_view memberName, auto& field) {
            // Member gives Null for a missing name too, so both cases leave the field untouched
            // and an optional empty.
            const Value member = object.Member(memberName);
            if (!std::holds_alternative<Null>(member)) Bind(member, memberName, field);
        });
    }

    std::span<const Value> ElementsOf(const Value& value, std::string_view name) {
        const Object& list = Instance(value);
        // The full name goes on with the element type, which is checked only as elements are
        // bound.
        if (!list.layout->name.starts_with(kListClass)) ThrowWrongType(name);
        const std::vector<Value>& items = graph_.Resolve(list.Member(kListItems), Object::Kind::Array).values;
        int size = 0;
        Bind(list.Member(kListSize), name, size);
        // An array of 8 with 5 in use may hold 6 values here, the five and one null for the rest,
        // so the size is checked against what is held.
        if (size < 0 || size > std::ssize(items)) throw DamagedRecord(fmt::format("{} has a wrong size", name));
        return std::span(items).first(size);
    }

    const Graph& graph_;
    Budget budget_;
};

}  // namespace

template <SaveRecord T>
T Deserialize(std::string_view bytes) {
    Graph graph;
    ParseGraph(bytes, graph);
    T record;
    Binder(graph, bytes.size()).Bind(graph.root, "the root", record);
    return record;
}

template HeldraPlayerData Deserialize(std::string_view);
template HeldraPlayerGameData Deserialize(std::string_view);

}  // namespace nrbf
