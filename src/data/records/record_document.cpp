/*
 * Converts the two player records to JSON and back by recursing over their types, so that a new
 * member of a supported kind needs only its place in `NAMED_FIELDS`. Writing goes through
 * `ToValue`. Reading goes through `FromValue`, which asks `CanHold` about a value before
 * converting it.
 */
#include "data/records/record_document.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/records/field_kinds.h"

using nlohmann::json;

namespace {

template <class T>
json ToValue(const T& field) {
    if constexpr (OptionalField<T>) {
        // An absent part is written as null, which reading skips, so it comes back absent.
        return field ? ToValue(*field) : json();
    } else if constexpr (ListField<T>) {
        json list = json::array();
        for (const auto& element : field) list.push_back(ToValue(element));
        return list;
    } else if constexpr (HasNamedFields<T>) {
        json object = json::object();
        ForEachField(field, [&](std::string_view name, const auto& member) { object[name] = ToValue(member); });
        return object;
    } else {
        return field;
    }
}

// Has no case for an optional, because `FromValue` unwraps those first.
template <class T>
bool CanHold(const json& value) {
    if constexpr (ListField<T>) {
        return value.is_array();
    } else if constexpr (HasNamedFields<T>) {
        return value.is_object();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers are accepted too, but 1e39 is refused because it is beyond a float.
        return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    } else {
        // Unsigned values come first because `is_number_integer` is true for them as well, and a
        // huge one would wrap in an `int64_t`. An `int` field refuses 3000000000, and also 3.0,
        // which JSON holds as a float.
        if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
        return value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
    }
}

// Fills the field in place, so after a throw the record is only partly read.
template <class T>
void FromValue(const json& value, std::string_view name, T& field) {
    if constexpr (OptionalField<T>) {
        FromValue(value, name, field.emplace());
    } else if (!CanHold<T>(value)) {
        throw DamagedRecord(fmt::format("{} cannot hold this {}", name, value.type_name()));
    } else if constexpr (ListField<T>) {
        // Appends, and so relies on the reset of the enclosing record to start from an empty list.
        // A null element is not skipped as a null member is: it throws.
        for (const json& element : value) FromValue(element, name, field.emplace_back());
    } else if constexpr (HasNamedFields<T>) {
        // Clears old values, since members that the document lacks are not touched below.
        field = {};
        ForEachField(field, [&](std::string_view memberName, auto& member) {
            const auto found = value.find(memberName);
            if (found != value.end() && !found->is_null()) FromValue(*found, memberName, member);
        });
    } else {
        value.get_to(field);
    }
}

}  // namespace

void to_json(json& document, const HeldraPlayerData& record) {
    document = ToValue(record);
}

void to_json(json& document, const HeldraPlayerGameData& record) {
    document = ToValue(record);
}

void from_json(const json& document, HeldraPlayerData& record) {
    FromValue(document, record.kTypeName, record);
}

void from_json(const json& document, HeldraPlayerGameData& record) {
    FromValue(document, record.kTypeName, record);
}
