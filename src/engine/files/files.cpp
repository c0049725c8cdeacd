/*
 * Finds the folders of the current config and reads whole files into strings. The folders are
 * asked for on each call, so they follow the config of a new run.
 */
#include "engine/files/files.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {

const std::filesystem::path& DataFolder() {
    return Engine::GetConfig().dataFolder;
}

const std::filesystem::path& AssetFolder() {
    return Engine::GetConfig().assetFolder;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    // Tested before `size` is used, which means nothing after an error. An empty file gives an
    // empty string, not an empty optional.
    if (error || !stream) return std::nullopt;
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadAsset(std::string_view file) {
    return ReadFile(AssetFolder() / file);
}

void ReportMissingAsset(std::string_view path) {
    ReportFault("missing asset: " + std::string(path));
}

}  // namespace engine
