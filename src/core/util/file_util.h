#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Heldra::FileUtil {

/// The packaged files that are read as they are.
std::filesystem::path StreamingAssetsFolder();
/// Empty, and a line in the log, when it cannot be read.
std::string GetTextFromStreamingAssets(std::string_view path);

}  // namespace Heldra::FileUtil
