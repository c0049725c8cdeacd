#include "core/bundles/loaders.h"

#include <chrono>

#include <fmt/format.h>

#include "core/bundles/asset_bundle_manager.h"
#include "core/bundles/asset_bundle_utility.h"
#include "engine/core/log.h"
#include "engine/files/files.h"

using namespace engine;

namespace AssetBundles {
namespace {

constexpr std::size_t kMaxDownloadBytes = 64 << 20;
/// Lets a small file arrive in the frame after its start, also when frames take no time.
constexpr std::chrono::milliseconds kReadGrace(1);

WebResponse ReadLocal(std::string_view url) {
    if (url.starts_with(AssetBundleUtility::kFileScheme)) url.remove_prefix(AssetBundleUtility::kFileScheme.size());
    std::error_code ignored;
    auto bytes = std::filesystem::is_regular_file(url, ignored) ? ReadFile(url) : std::nullopt;
    return bytes ? WebResponse::Reply(200, std::move(*bytes)) : WebResponse::Failure("no file that can be read");
}

}  // namespace

void ResourceWebRequester::Start() {
    if (url.empty()) {
        LogError("New www failed!!!");
        isOver = true;
    } else if (url.starts_with("http://") || url.starts_with("https://")) {
        download_ = std::make_unique<WebTransfer>(
            WebRequest{.url = url, .allowPlainHttp = true, .maxReplyBytes = kMaxDownloadBytes});
    } else {
        read_ = std::async(std::launch::async, [path = url] { return ReadLocal(path); });
    }
}

void ResourceWebRequester::Update() {
    if (isOver) return;
    if (download_ && download_->IsDone()) Finish(download_->Response());
    if (read_.valid() && read_.wait_for(kReadGrace) == std::future_status::ready) Finish(read_.get());
}

void ResourceWebRequester::Finish(WebResponse response) {
    isOver = true;
    if (response.result != WebResult::Success) return LogError(fmt::format("{}: {}", url, response.error));
    bytes_ = std::move(response.body);
}

std::shared_ptr<AssetBundle> ResourceWebRequester::assetbundle() const {
    if (auto archive = Archive::Open(bytes_)) return std::make_shared<AssetBundle>(std::move(archive));
    if (!bytes_.empty()) LogError(url + " is not a bundle");
    return nullptr;
}

void AssetBundleAsyncLoader::Init(std::string name, Names needed) {
    assetbundleName = std::move(name);
    waitingList = std::move(needed);
}

void AssetBundleAsyncLoader::Update() {
    if (isOver) return;
    AssetBundleManager& manager = AssetBundleManager::Instance();
    std::erase_if(waitingList, [&](const std::string& name) { return manager.IsAssetBundleLoaded(name); });
    if (!waitingList.empty()) return;
    isOver = true;
    assetbundle = manager.GetAssetBundleCache(assetbundleName);
    manager.AddAssetbundleAssetsCache(assetbundleName);
}

void AssetAsyncLoader::Init(std::string assetName, AssetBundleAsyncLoader* loader) {
    AssetName = std::move(assetName);
    assetbundleLoader = loader;
    Update();
}

void AssetAsyncLoader::Update() {
    if (isOver || (assetbundleLoader && !assetbundleLoader->IsDone())) return;
    isOver = true;
    asset = AssetBundleManager::Instance().GetAssetCache(AssetName);
    if (assetbundleLoader) assetbundleLoader->Dispose();
}

}  // namespace AssetBundles
