#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AssetBundles {

class AssetBundle;
using Names = std::vector<std::string>;

struct ResourcesMapItem {
    std::string assetbundleName;
    /// A package path.
    std::string assetName;
};

/// Which bundle holds which asset.
class AssetsPathMapping {
public:
    /// Stands between the two names of a line.
    static constexpr char PATTREN = ',';

    /// The engine path of the map's text, and the bundle that holds it.
    static std::string AssetName();
    static std::string AssetbundleName();

    /// Reads lines of "bundle,asset". At an asset's second line it stops and throws std::invalid_argument.
    void Initialize(std::string_view content);
    std::optional<ResourcesMapItem> MapAssetPath(const std::string& assetPath) const;
    Names GetAllAssetNames(const std::string& assetbundleName) const;

private:
    std::map<std::string, ResourcesMapItem> pathLookup;
    std::map<std::string, Names> assetsLookup;
};

/// The list of all bundles and what each needs. It is empty until it has been loaded.
class Manifest {
public:
    /// Its entry in the manifest bundle: a JSON object from each bundle's name to its list.
    static constexpr const char* assetName = "AssetBundleManifest";

    /// Takes its bundle's name from the manager.
    Manifest();

    void LoadFromAssetbundle(AssetBundle* assetbundle);
    Names GetAllAssetBundleNames() const;
    /// Direct and indirect.
    Names GetAllDependencies(const std::string& assetbundleName) const;

    const std::string AssetbundleName;

private:
    std::map<std::string, Names> manifest;
};

}  // namespace AssetBundles
