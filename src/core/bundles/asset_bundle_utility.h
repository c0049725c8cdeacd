#pragma once

#include <string>
#include <string_view>

/// How bundles are named and where they lie. A package path is relative to the package folder; an engine path has
/// that folder in front. A name that would lead out of the bundle folder is logged and gives an empty location.
namespace AssetBundles::AssetBundleUtility {

inline constexpr std::string_view kFileScheme = "file://";

std::string PackagePathToAssetsPath(std::string_view assetPath);
std::string AssetsPathToPackagePath(std::string_view assetPath);
/// "UI/Main Page.png" gives "ui/mainpage_png.assetbundle".
std::string AssetBundlePathToAssetBundleName(std::string_view assetPath);

std::string GetStreamingAssetsFilePath(std::string_view assetPath = {});
std::string GetPersistentDataPath(std::string_view assetPath = {});
std::string GetPersistentFilePath(std::string_view assetPath);
bool CheckPersistentFileExsits(std::string_view filePath);
/// The copy in the data folder if there is one, else the packaged file.
std::string GetAssetBundleFileUrl(std::string_view filePath);

}  // namespace AssetBundles::AssetBundleUtility
