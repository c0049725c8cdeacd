/*
 * Loads a bundle in a routine started on the manager: it waits for the loader, disposes of it, and
 * then calls back.
 */
#include "core/resources/res_mgr.h"

#include "core/bundles/asset_bundle_manager.h"

namespace {

// Takes its parameters by value because the routine outlives the call that started it.
engine::Routine IE_LoadAssetBundleAsync(std::string assetbundleName, std::function<void()> end_func) {
    auto& loader = AssetBundles::AssetBundleManager::Instance().LoadAssetBundleAsync(assetbundleName);
    co_await loader.Done();
    loader.Dispose();
    if (end_func) end_func();
}

}  // namespace

void ResMgr::LoadAssetBundleAsync(std::string assetbundleName, std::function<void()> end_func) {
    engine::StartRoutine(*this, IE_LoadAssetBundleAsync(std::move(assetbundleName), std::move(end_func)));
}
