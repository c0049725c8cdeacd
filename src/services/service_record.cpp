/*
 * Turns a service's record into text for a log, masking the listed names at each level of nested
 * objects.
 */
#include "services/service_record.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

std::string DebugText(const nlohmann::ordered_json& record) {
    // A string comes out bare, whereas dump() would add quotes and escapes.
    if (record.is_string()) return record;
    if (!record.is_object()) return record.dump();

    constexpr std::string_view kSecrets[] = {"token", "nimbuToken", "deviceToken", "deviceId", "androidId"};
    std::vector<std::string> fields;
    for (const auto& [name, value] : record.items()) {
        fields.push_back(name + ":" + (std::ranges::count(kSecrets, name) ? "***" : DebugText(value)));
    }
    return fmt::format("{}", fmt::join(fields, ", "));
}
