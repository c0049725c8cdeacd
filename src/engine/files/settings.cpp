/*
 * Builds one JSON object from up to two files and answers look-ups from it. LoadSettings needs the
 * current config to be in place, and lets the second file override the first.
 */
#include "engine/files/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/files/files.h"

namespace engine {
namespace {

struct MergedSettings {
    nlohmann::json values = nlohmann::json::object();
};

nlohmann::json ReadSettings(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text)
        throw StartError(fmt::format("cannot read the settings file {}: check its name and rights", file.string()));
    // The parser's own message would quote the file, which may hold an access code.
    auto settings = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, broken text parses to a discarded value, which is no object either, so
    // it ends here like a file that holds an array.
    if (!settings.is_object()) {
        throw StartError(fmt::format("the settings file {} is broken: make it one JSON object", file.string()));
    }
    return settings;
}

}  // namespace

const nlohmann::json& Settings() {
    return Global<MergedSettings>().values;
}

std::string Setting(const std::string& key) {
    const auto found = Settings().find(key);
    // A number or a boolean under the key gives empty text as well.
    return found != Settings().end() && found->is_string() ? found->get<std::string>() : "";
}

void LoadSettings() {
    const Config& config = Engine::GetConfig();
    nlohmann::json& values = Global<MergedSettings>().values;
    if (!config.packagedSettings.empty()) values = ReadSettings(AssetFolder() / config.packagedSettings);
    // Nested objects merge key by key, arrays are replaced whole, and a null removes its key.
    if (!config.settingsFile.empty()) values.merge_patch(ReadSettings(config.settingsFile));
}

}  // namespace engine
