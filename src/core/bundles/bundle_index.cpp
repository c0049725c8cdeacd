#include "core/bundles/bundle_index.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/bundles/asset_bundle_manager.h"
#include "core/bundles/asset_bundle_utility.h"
#include "core/util/value_or.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

using namespace engine;

namespace AssetBundles {

std::string AssetsPathMapping::AssetName() {
    return AssetBundleUtility::PackagePathToAssetsPath("AssetsMap.bytes");
}

std::string AssetsPathMapping::AssetbundleName() {
    return AssetBundleUtility::AssetBundlePathToAssetBundleName(AssetName());
}

void AssetsPathMapping::Initialize(std::string_view content) {
    if (content.empty()) return LogError("ResourceNameMap empty!!");
    const std::string text = ReplaceAll(std::string(content), "\r\n", "\n");
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        const auto parts = Split(line, PATTREN);
        if (parts.size() < 2) {
            LogError(fmt::format("splitArr length < 2 : {}", line));
            continue;
        }
        const ResourcesMapItem item{std::string(parts[0]), std::string(parts[1])};
        if (!pathLookup.emplace(item.assetName, item).second) {
            throw std::invalid_argument(fmt::format("the asset map lists {} twice", item.assetName));
        }
        assetsLookup[item.assetbundleName].push_back(item.assetName);
    }
}

std::optional<ResourcesMapItem> AssetsPathMapping::MapAssetPath(const std::string& assetPath) const {
    const auto found = pathLookup.find(assetPath);
    return found == pathLookup.end() ? std::nullopt : std::optional(found->second);
}

Names AssetsPathMapping::GetAllAssetNames(const std::string& assetbundleName) const {
    return ValueOr(assetsLookup, assetbundleName);
}

Manifest::Manifest() : AssetbundleName(AssetBundleManager::ManifestBundleName()) {
    if (AssetbundleName.empty()) LogError("You should set ManifestBundleName first!");
}

void Manifest::LoadFromAssetbundle(AssetBundle* assetbundle) {
    if (!assetbundle) return LogError("Manifest LoadFromAssetbundle assetbundle null!");
    const auto asset = assetbundle->LoadAsset(assetName);
    try {
        manifest = nlohmann::json::parse(asset ? asset->bytes : "").get<decltype(manifest)>();
    } catch (const nlohmann::json::exception& error) {
        LogError(fmt::format("the bundle {} holds no manifest: {}", AssetbundleName, error.what()));
    }
}

Names Manifest::GetAllAssetBundleNames() const {
    Names names;
    for (const auto& entry : manifest) names.push_back(entry.first);
    return names;
}

Names Manifest::GetAllDependencies(const std::string& assetbundleName) const {
    return ValueOr(manifest, assetbundleName);
}

}  // namespace AssetBundles
