#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/bundles/loaders.h"
#include "core/singleton/vesk_singleton.h"

namespace AssetBundles {

/// Loads bundles and their assets without holding up a frame. A bundle is unloaded as soon as its assets are cached,
/// unless it is resident. It is referenced once by its read, and once by each loader that needs it.
class AssetBundleManager : public Heldra::Utils::VeskSingleton<AssetBundleManager> {
public:
    static constexpr std::size_t MAX_ASSETBUNDLE_CREATE_NUM = 5;

    /// To be set before `Initialize`.
    static std::string& ManifestBundleName();

    /// Reads the manifest and the asset map, and makes every bundle that two others need resident.
    engine::Routine Initialize();
    /// Waits until nothing is loading, and then empties every cache.
    engine::Routine Cleanup();
    /// Null before `Initialize`.
    const Manifest* curManifest() const { return manifest ? &*manifest : nullptr; }

    // Reads that are not cached. They throw while another read of the name is under way.
    ResourceWebRequester& RequestAssetFileAsync(const std::string& filePath, bool streamingAssetsOnly = true);
    ResourceWebRequester& RequestAssetBundleAsync(const std::string& assetbundleName);
    ResourceWebRequester& DownloadWebResourceAsync(const std::string& url) { return Request(url, url, true); }
    /// Empty: there is no server to download from, so the next two only log that and give null.
    static std::string DownloadUrl() { return {}; }
    ResourceWebRequester* DownloadAssetFileAsync(const std::string& filePath);
    ResourceWebRequester* DownloadAssetBundleAsync(const std::string& filePath) {
        return DownloadAssetFileAsync(filePath);
    }
    /// The read under way for a name, or null.
    ResourceWebRequester* GetAssetBundleAsyncCreater(const std::string& name) const;

    /// Queues a read into the cache. False if the bundle is there or on its way.
    bool CreateAssetBundleAsync(const std::string& assetbundleName);
    AssetBundleAsyncLoader& LoadAssetBundleAsync(const std::string& assetbundleName);
    /// Null for a package path that the map does not have.
    AssetAsyncLoader* LoadAssetAsync(const std::string& assetPath);
    std::optional<ResourcesMapItem> MapAssetPath(const std::string& assetPath) const {
        return assetsPathMapping.MapAssetPath(assetPath);
    }

    /// Drops one reference, and unloads the bundle if that was the last. True if it unloaded.
    bool UnloadAssetBundle(const std::string& name, bool unloadResident = false, bool unloadAllLoadedObjects = false);
    /// Unloads a bundle without references, resident or not.
    bool TryUnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects = false);
    void UnloadUnusedAssetBundles(bool unloadResident = false, bool unloadAllLoadedObjects = false);

    // A name whose read failed counts as loaded, and its entry is null.
    std::shared_ptr<AssetBundle> GetAssetBundleCache(const std::string& name) const;
    bool IsAssetBundleLoaded(const std::string& name) const { return assetbundlesCaching.contains(name); }
    void AddAssetBundleCache(const std::string& name, std::shared_ptr<AssetBundle> bundle) {
        assetbundlesCaching[name] = std::move(bundle);
    }
    void RemoveAssetBundleCache(const std::string& name) { assetbundlesCaching.erase(name); }

    std::shared_ptr<Asset> GetAssetCache(const std::string& assetName) const;
    bool IsAssetLoaded(const std::string& assetName) const { return assetsCaching.contains(assetName); }
    void AddAssetCache(const std::string& assetName, std::shared_ptr<Asset> asset) {
        assetsCaching[assetName] = std::move(asset);
    }
    void AddAssetbundleAssetsCache(const std::string& assetbundleName);
    void ClearAssetsCache() { assetsCaching.clear(); }

    void SetAssetBundleResident(const std::string& name, bool resident);
    bool IsAssetBundleResident(const std::string& name) const { return assetbundleResident.contains(name); }

    int GetReferenceCount(const std::string& name) const;
    int IncreaseReferenceCount(const std::string& name) { return ++assetbundleRefCount[name]; }
    int DecreaseReferenceCount(const std::string& name) { return --assetbundleRefCount[name]; }

private:
    void Update(float deltaTime) override;
    void ProcessRequests();
    ResourceWebRequester& Request(const std::string& name, std::string url, bool noCache);
    /// Without empty names and the bundle itself.
    Names DependenciesOf(const std::string& name) const;
    void MarkResidents();
    bool UnloadIfUnused(const std::string& name, bool unloadResident, bool unloadAllLoadedObjects);

    std::optional<Manifest> manifest;
    AssetsPathMapping assetsPathMapping;
    std::set<std::string> assetbundleResident;
    std::map<std::string, std::shared_ptr<AssetBundle>> assetbundlesCaching;
    std::map<std::string, int> assetbundleRefCount;
    std::map<std::string, std::shared_ptr<Asset>> assetsCaching;
    std::map<std::string, ResourceWebRequester*> webRequesting;
    std::deque<ResourceWebRequester*> webRequesterQueue;
    std::vector<ResourceWebRequester*> prosessingWebRequester;
    std::vector<AssetBundleAsyncLoader*> prosessingAssetBundleAsyncLoader;
    std::vector<AssetAsyncLoader*> prosessingAssetAsyncLoader;
};

}  // namespace AssetBundles
