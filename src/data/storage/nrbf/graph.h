#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "data/storage/nrbf/format.h"

namespace nrbf {

struct Null {};
/// A primitive of a type that no record uses.
struct OtherPrimitive {};
struct Reference {
    std::int32_t id;
};
using Value = std::variant<Null, bool, std::int32_t, std::int64_t, float, OtherPrimitive, Reference>;

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    /// Set for the members that are stored as bare primitives.
    std::vector<std::optional<PrimitiveType>> memberPrimitives;
};

struct Object {
    enum class Kind { Class, String, Array };

    Kind kind;
    const ClassLayout* layout = nullptr;
    std::string_view text;
    /// Members or elements. In an array one null stands for a whole run, so only those before it keep their index.
    std::vector<Value> values;

    /// Null when the class has no such member.
    Value Member(std::string_view name) const;
};

/// Bounds the work done for a stream by its length, since a few bytes can stand for a great many values.
class Budget {
public:
    explicit Budget(std::size_t units) : left_(units) {}
    /// Throws `DamagedRecord` when it runs out.
    void Spend(std::size_t units);

private:
    std::size_t left_;
};

/// The objects of a stream, whatever their classes. It points into the bytes it was parsed from.
struct Graph {
    std::deque<ClassLayout> layouts;
    std::map<std::int32_t, Object> objects;
    Reference root{};

    /// Throws `DamagedRecord` unless the value refers to an object of that kind.
    const Object& Resolve(const Value& value, Object::Kind kind) const;
};

/// Safe on any input. Throws `DamagedRecord`.
void ParseGraph(std::string_view bytes, Graph& graph);

}  // namespace nrbf
