/*
 * Looks up members by name and objects by id. A failed object lookup or a spent budget throws,
 * while a missing member is just Null.
 */
#include "data/storage/nrbf/graph.h"

#include <algorithm>

#include "data/records/field_kinds.h"

namespace nrbf {

Value Object::Member(std::string_view name) const {
    // Names and values share their index.
    const auto member = std::ranges::find(layout->memberNames, name);
    return member == layout->memberNames.end() ? Value() : values[member - layout->memberNames.begin()];
}

void Budget::Spend(std::size_t units) {
    // Compared first, since the unsigned subtraction would wrap: with 5 left, 5 passes and 6
    // throws.
    if (units > left_) throw DamagedRecord("the stream stands for more values than it has bytes");
    left_ -= units;
}

const Object& Graph::Resolve(const Value& value, Object::Kind kind) const {
    const auto* reference = std::get_if<Reference>(&value);
    const auto object = reference ? objects.find(reference->id) : objects.end();
    if (object == objects.end() || object->second.kind != kind) {
        throw DamagedRecord("an object is missing or of the wrong kind");
    }
    return object->second;
}

}  // namespace nrbf
