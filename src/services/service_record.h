#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/named_fields.h"

/// Reads a flat record that a service sent. A field that is missing or null keeps its default. None if `json` is not an
/// object or a field has the wrong type; the reason is not given, since it could quote a token.
template <HasNamedFields Record>
std::optional<Record> ReadServiceRecord(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        Record record;
        ForEachField(record, [&](std::string_view name, auto& field) {
            if (const auto found = json.find(name); found != json.end() && !found->is_null()) found->get_to(field);
        });
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

/// The fields in the order of their list.
template <HasNamedFields Record>
nlohmann::ordered_json WriteServiceRecord(const Record& record) {
    nlohmann::ordered_json json;
    ForEachField(record, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
    return json;
}

/// A service's record for a log: "name:value" for each field, joined by ", ". Tokens and the device id are masked.
std::string DebugText(const nlohmann::ordered_json& record);
