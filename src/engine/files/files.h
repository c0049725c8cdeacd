#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's own folder, for saves, preferences and logs.
const std::filesystem::path& DataFolder();
/// The baked assets.
const std::filesystem::path& AssetFolder();

/// Empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// A file below the asset folder, named with its suffix: "Data/HeldraMapData.tsv". Empty when there is none.
std::optional<std::string> ReadAsset(std::string_view file);
/// Records the fault of an asset that was asked for and is not there.
void ReportMissingAsset(std::string_view path);

}  // namespace engine
