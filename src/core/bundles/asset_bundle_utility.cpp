#include "core/bundles/asset_bundle_utility.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/util/file_util.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace AssetBundles::AssetBundleUtility {
namespace {

constexpr std::string_view kPackageFolder = "Assets/AssetsPackage/";

bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
           name.find('\0') == std::string_view::npos;
}

std::string InBundleFolder(const fs::path& parent, std::string_view name) {
    if (!StaysInside(name)) {
        LogError(fmt::format("{} leads out of the bundle folder", name));
        return {};
    }
    const fs::path folder = parent / "AssetBundles";
    return name.empty() ? folder : folder / name;
}

}  // namespace

std::string PackagePathToAssetsPath(std::string_view assetPath) {
    return std::string(kPackageFolder).append(assetPath);
}

std::string AssetsPathToPackagePath(std::string_view assetPath) {
    if (assetPath.starts_with(kPackageFolder)) return std::string(assetPath.substr(kPackageFolder.size()));
    LogError("Asset path is not a package path!");
    return std::string(assetPath);
}

std::string AssetBundlePathToAssetBundleName(std::string_view assetPath) {
    if (assetPath.empty()) return {};
    const std::string path =
        assetPath.starts_with("Assets/") ? AssetsPathToPackagePath(assetPath) : std::string(assetPath);
    return ToLower(ReplaceAll(ReplaceAll(path, " ", ""), ".", "_") + ".assetbundle");
}

std::string GetStreamingAssetsFilePath(std::string_view assetPath) {
    return InBundleFolder(Heldra::FileUtil::StreamingAssetsFolder(), assetPath);
}

std::string GetPersistentDataPath(std::string_view assetPath) {
    return InBundleFolder(DataFolder(), assetPath);
}

std::string GetPersistentFilePath(std::string_view assetPath) {
    const std::string path = GetPersistentDataPath(assetPath);
    return path.empty() ? path : std::string(kFileScheme) + path;
}

bool CheckPersistentFileExsits(std::string_view filePath) {
    std::error_code ignored;
    return StaysInside(filePath) && fs::is_regular_file(GetPersistentDataPath(filePath), ignored);
}

std::string GetAssetBundleFileUrl(std::string_view filePath) {
    return CheckPersistentFileExsits(filePath) ? GetPersistentFilePath(filePath) : GetStreamingAssetsFilePath(filePath);
}

}  // namespace AssetBundles::AssetBundleUtility
