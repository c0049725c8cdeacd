#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/files/archive.h"

namespace AssetBundles {

/// A file out of a bundle. It outlasts its bundle, unless that is unloaded with its objects, which empties it.
struct Asset {
    std::string bytes;
};

/// A zip file whose entries are named by their engine paths.
class AssetBundle {
public:
    explicit AssetBundle(std::unique_ptr<engine::Archive> archive) : archive_(std::move(archive)) {}

    /// Null when it has no such entry that can be read, and once it has been unloaded.
    std::shared_ptr<Asset> LoadAsset(const std::string& enginePath);
    void Unload(bool unloadAllLoadedObjects);

private:
    std::unique_ptr<engine::Archive> archive_;
    std::vector<std::weak_ptr<Asset>> loaded_;
};

}  // namespace AssetBundles
