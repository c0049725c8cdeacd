/*
 * Reads files out of an archive and remembers them weakly, so that Unload can empty those still in
 * use without keeping any alive.
 */
#include "core/bundles/asset_bundle.h"

namespace AssetBundles {

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& enginePath) {
    auto bytes = archive_ ? archive_->Read(enginePath) : std::nullopt;
    if (!bytes) return nullptr;
    auto asset = std::make_shared<Asset>(Asset{std::move(*bytes)});
    // A second load of the same path reads the archive again and gives a separate Asset.
    loaded_.push_back(asset);
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    archive_.reset();
    if (!unloadAllLoadedObjects) return;
    for (const auto& loaded : loaded_) {
        // Holders keep their pointer, but its bytes are now empty.
        if (const auto asset = loaded.lock()) *asset = {};
    }
}

}  // namespace AssetBundles
