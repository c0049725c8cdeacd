/*
 * Loads bundles and the assets in them, and counts references to know when a bundle may go.
 * Requests wait in webRequesterQueue, run a few at a time and end in the bundle cache, or stay
 * with their caller if noCache is set. Nothing advances without Update, which moves requests
 * first, then bundle loaders, then asset loaders. A request and a loader each hold references of
 * their own while they run. A bundle goes once its count is 0, unless it is resident, and then
 * lets go of its dependencies.
 */
#include "core/bundles/asset_bundle_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/bundles/asset_bundle_utility.h"
#include "core/util/stopwatch.h"
#include "core/util/value_or.h"
#include "engine/core/log.h"

using namespace engine;

namespace AssetBundles {
namespace {

/// Updates the operations, newest first, and takes out those that are done. It stops when `finish` says false.
template <class Operation, class Finish>
bool Advance(std::vector<Operation*>& operations, Finish finish) {
    // Going backwards, an erase shifts just the entries that have been visited already.
    for (auto index = std::ssize(operations) - 1; index >= 0; --index) {
        Operation& operation = *operations[index];
        operation.Update();
        if (!operation.IsDone()) continue;
        operations.erase(operations.begin() + index);
        if (!finish(operation)) return false;
    }
    return true;
}

std::shared_ptr<AssetBundle> TakeBundle(ResourceWebRequester& request) {
    auto bundle = request.assetbundle();
    // The bundle is taken out first, because the request is given up here and must not be read
    // afterwards.
    request.Dispose();
    return bundle;
}

}  // namespace

std::string& AssetBundleManager::ManifestBundleName() {
    struct Name {
        std::string text;
    };
    // A type of its own keeps this name apart from any other string held the same way.
    return Global<Name>().text;
}

Routine AssetBundleManager::Initialize() {
    manifest.emplace();
    assetsPathMapping = {};
    // Both requests are queued before the first wait, so they can run side by side. They are
    // noCache requests, so the bundles never enter the cache and have to be taken from them here.
    ResourceWebRequester& manifestRequest = RequestAssetBundleAsync(manifest->AssetbundleName);
    ResourceWebRequester& mapRequest = RequestAssetBundleAsync(AssetsPathMapping::AssetbundleName());

    co_await manifestRequest.Done();
    // The bundle lives just until the end of this statement, and the pointer is null if it could
    // not be loaded.
    manifest->LoadFromAssetbundle(TakeBundle(manifestRequest).get());

    co_await mapRequest.Done();
    const auto mapBundle = TakeBundle(mapRequest);
    if (!mapBundle) throw std::runtime_error("cannot load the asset map, " + AssetsPathMapping::AssetbundleName());
    // A missing bundle is fatal, but a bundle without the map inside leaves the mapping empty.
    if (const auto map = mapBundle->LoadAsset(AssetsPathMapping::AssetName())) assetsPathMapping.Initialize(map->bytes);

    Stopwatch watch;
    MarkResidents();
    LogInfo(fmt::format("AssetBundleResident Initialize use {}ms", watch.Lap()));
}

void AssetBundleManager::MarkResidents() {
    // The manifest lists what each bundle needs; this turns it round into who needs each bundle.
    // Sets keep a dependency that is listed twice from counting twice.
    std::map<std::string, std::set<std::string>> users;
    const Names names = manifest->GetAllAssetBundleNames();
    for (const std::string& name : names) {
        if (name.empty()) continue;
        for (const std::string& dependency : DependenciesOf(name)) users[dependency].insert(name);
    }
    for (const std::string& name : names) {
        // If A and B both need C, C has two users and becomes resident; a bundle that just A needs
        // does not.
        if (users[name].size() >= 2) SetAssetBundleResident(name, true);
    }
}

Routine AssetBundleManager::Cleanup() {
    co_await Until([this] {
        // Queued requests are in webRequesting too, so this also waits for those not yet started.
        // Update has to keep running meanwhile, or the wait never ends.
        return webRequesting.empty() && prosessingAssetBundleAsyncLoader.empty() && prosessingAssetAsyncLoader.empty();
    });
    ClearAssetsCache();
    for (const auto& [name, bundle] : assetbundlesCaching) {
        // Passing false leaves loaded assets intact for whoever still holds them. A null entry has
        // nothing to unload.
        if (bundle) bundle->Unload(false);
    }
    assetbundlesCaching.clear();
    assetbundleRefCount.clear();
    assetbundleResident.clear();
}

void AssetBundleManager::Update(float) {
    ProcessRequests();
    Advance(prosessingAssetBundleAsyncLoader, [this](const AssetBundleAsyncLoader& loader) {
        // Drops the loader's reference on its own bundle. Those on the dependencies stay until
        // that bundle is unloaded.
        UnloadAssetBundle(loader.assetbundleName);
        return true;
    });
    Advance(prosessingAssetAsyncLoader, [](const AssetAsyncLoader&) { return true; });
}

void AssetBundleManager::ProcessRequests() {
    const bool goOn = Advance(prosessingWebRequester, [this](ResourceWebRequester& request) {
        // A copy, since the name is still needed once TakeBundle has disposed of the request.
        const std::string name = request.assetbundleName;
        webRequesting.erase(name);
        // Drops the request's own reference. This comes before the bundle is cached: with a count
        // of 0, the same call would otherwise unload what has just been read.
        UnloadAssetBundle(name);
        // The caller still has to take the bundle out of this request. The pass ends here, so
        // older requests and the queue wait for the next Update.
        if (request.noCache) return false;
        AddAssetBundleCache(name, TakeBundle(request));
        return true;
    });
    // Fills the free places from the front of the queue, oldest first. What starts here gets its
    // first Update in the next call.
    while (goOn && !webRequesterQueue.empty() && prosessingWebRequester.size() < MAX_ASSETBUNDLE_CREATE_NUM) {
        prosessingWebRequester.emplace_back(webRequesterQueue.front())->Start();
        webRequesterQueue.pop_front();
    }
}

ResourceWebRequester& AssetBundleManager::Request(const std::string& name, std::string url, bool noCache) {
    // webRequesting holds one request per name, and a second would overwrite the first.
    if (webRequesting.contains(name)) throw std::invalid_argument(name + " is being read already");
    ResourceWebRequester& request = ResourceWebRequester::Get();
    request.assetbundleName = name;
    request.url = std::move(url);
    request.noCache = noCache;
    // Entered at once and not at the start of the transfer, so a name that is still queued already
    // counts as being read.
    webRequesting[name] = &request;
    webRequesterQueue.push_back(&request);
    return request;
}

ResourceWebRequester& AssetBundleManager::RequestAssetFileAsync(const std::string& filePath, bool streamingAssetsOnly) {
    using namespace AssetBundleUtility;
    return Request(filePath,
                   streamingAssetsOnly ? GetStreamingAssetsFilePath(filePath) : GetAssetBundleFileUrl(filePath), true);
}

ResourceWebRequester& AssetBundleManager::RequestAssetBundleAsync(const std::string& assetbundleName) {
    return RequestAssetFileAsync(assetbundleName, false);
}

ResourceWebRequester* AssetBundleManager::DownloadAssetFileAsync(const std::string&) {
    LogError("You should set download url first!!!");
    return nullptr;
}

ResourceWebRequester* AssetBundleManager::GetAssetBundleAsyncCreater(const std::string& name) const {
    // Null when nothing of that name is being read.
    return ValueOr(webRequesting, name);
}

bool AssetBundleManager::CreateAssetBundleAsync(const std::string& assetbundleName) {
    if (IsAssetBundleLoaded(assetbundleName) || webRequesting.contains(assetbundleName)) return false;
    Request(assetbundleName, AssetBundleUtility::GetAssetBundleFileUrl(assetbundleName), false);
    // Belongs to the request itself, and ProcessRequests takes it back when the request is done.
    IncreaseReferenceCount(assetbundleName);
    return true;
}

Names AssetBundleManager::DependenciesOf(const std::string& name) const {
    Names dependencies = manifest ? manifest->GetAllDependencies(name) : Names();
    // A bundle listed among its own dependencies would be counted twice on loading and pass for
    // one of its own users.
    std::erase_if(dependencies, [&](const std::string& other) { return other.empty() || other == name; });
    return dependencies;
}

AssetBundleAsyncLoader& AssetBundleManager::LoadAssetBundleAsync(const std::string& assetbundleName) {
    Names needed = DependenciesOf(assetbundleName);
    needed.push_back(assetbundleName);
    for (const std::string& name : needed) {
        CreateAssetBundleAsync(name);
        // One more reference, for the loader. If A needs B and neither is loaded, both go to 2
        // here, one for the request and one for the loader, and fall to 1 when their requests are
        // done.
        IncreaseReferenceCount(name);
    }
    AssetBundleAsyncLoader& loader = AssetBundleAsyncLoader::Get();
    loader.Init(assetbundleName, std::move(needed));
    prosessingAssetBundleAsyncLoader.push_back(&loader);
    return loader;
}

AssetAsyncLoader* AssetBundleManager::LoadAssetAsync(const std::string& assetPath) {
    const auto item = MapAssetPath(assetPath);
    if (!item) {
        LogError("No assetbundle at asset path :" + assetPath);
        return nullptr;
    }
    AssetAsyncLoader& loader = AssetAsyncLoader::Get();
    loader.Init(item->assetName,
                IsAssetLoaded(item->assetName) ? nullptr : &LoadAssetBundleAsync(item->assetbundleName));
    // A loader that is done at once is still returned, but Update has nothing to do for it.
    if (!loader.IsDone()) prosessingAssetAsyncLoader.push_back(&loader);
    return &loader;
}

bool AssetBundleManager::UnloadAssetBundle(const std::string& name, bool unloadResident, bool unloadAllLoadedObjects) {
    if (GetReferenceCount(name) <= 0) return false;
    DecreaseReferenceCount(name);
    // The result says whether the bundle has gone. False can also mean that a reference was
    // dropped and others remain.
    return UnloadIfUnused(name, unloadResident, unloadAllLoadedObjects);
}

bool AssetBundleManager::TryUnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
    // Drops no reference, so it works just on a bundle whose count is 0 already, and there even on
    // a resident one.
    return UnloadIfUnused(name, true, unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadUnusedAssetBundles(bool unloadResident, bool unloadAllLoadedObjects) {
    // Unloading a bundle can free a dependency that this pass has gone by already, so passes
    // repeat until one unloads nothing.
    for (bool unloaded = true; unloaded;) {
        unloaded = false;
        for (const auto& [name, count] : assetbundleRefCount) {
            unloaded |= UnloadIfUnused(name, unloadResident, unloadAllLoadedObjects);
        }
    }
}

bool AssetBundleManager::UnloadIfUnused(const std::string& name, bool unloadResident, bool unloadAllLoadedObjects) {
    const auto bundle = GetAssetBundleCache(name);
    if (GetReferenceCount(name) > 0 || !bundle || (IsAssetBundleResident(name) && !unloadResident)) return false;
    bundle->Unload(unloadAllLoadedObjects);
    // Out of the cache before the dependencies are let go. The local pointer keeps the bundle
    // alive until the end.
    RemoveAssetBundleCache(name);
    for (const std::string& dependency : DependenciesOf(name)) UnloadAssetBundle(dependency);
    return true;
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetAssetBundleCache(const std::string& name) const {
    return ValueOr(assetbundlesCaching, name);
}

std::shared_ptr<Asset> AssetBundleManager::GetAssetCache(const std::string& assetName) const {
    return ValueOr(assetsCaching, assetName);
}

void AssetBundleManager::AddAssetbundleAssetsCache(const std::string& assetbundleName) {
    if (!IsAssetBundleLoaded(assetbundleName)) {
        // Assets can be read just while their bundle is open, so this has to run before the bundle
        // is unloaded.
        return LogError("Try to add assets cache from unloaded assetbundle : " + assetbundleName);
    }
    const auto bundle = GetAssetBundleCache(assetbundleName);
    for (const std::string& name : assetsPathMapping.GetAllAssetNames(assetbundleName)) {
        // Keeps the object that others may hold already, where a new load would make a second one.
        if (IsAssetLoaded(name)) continue;
        // A bundle that failed to load is cached as null, and its assets are then entered as null
        // too.
        AddAssetCache(name, bundle ? bundle->LoadAsset(AssetBundleUtility::PackagePathToAssetsPath(name)) : nullptr);
    }
}

void AssetBundleManager::SetAssetBundleResident(const std::string& name, bool resident) {
    // insert and erase tell whether the set changed, so repeating a setting logs nothing.
    const bool changed = resident ? assetbundleResident.insert(name).second : assetbundleResident.erase(name) > 0;
    if (changed) LogInfo(fmt::format("SetAssetBundleResident : {}, {}", name, resident ? "True" : "False"));
}

int AssetBundleManager::GetReferenceCount(const std::string& name) const {
    // A name that was never counted gives 0, which UnloadAssetBundle takes as nothing to drop.
    return ValueOr(assetbundleRefCount, name);
}

}  // namespace AssetBundles
