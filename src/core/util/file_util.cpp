/*
 * Reads packaged text files from one folder below the engine's asset folder.
 */
#include "core/util/file_util.h"

#include "engine/core/log.h"
#include "engine/files/files.h"

namespace Heldra::FileUtil {

std::filesystem::path StreamingAssetsFolder() {
    return engine::AssetFolder() / "StreamingAssets";
}

std::string GetTextFromStreamingAssets(std::string_view path) {
    // The path has to be relative, since operator/ drops the folder in front of an absolute one.
    const auto file = StreamingAssetsFolder() / path;
    const auto text = engine::ReadFile(file);
    if (!text) engine::LogInfo("cannot read " + file.string());
    return text.value_or("");
}

}  // namespace Heldra::FileUtil
