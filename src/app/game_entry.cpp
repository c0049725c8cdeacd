/*
 * Boots the managers, and after them the asset bundles, from one component. Awake fills the
 * manager centre and adds the loading manager to the same node, Start launches a coroutine, and
 * Update ticks the managers. The coroutine reads the package name first, because that name becomes
 * the manifest's bundle name and must be set before the bundles initialise.
 */
#include "app/game_entry.h"

#include <fmt/format.h>

#include "app/loading_mgr.h"
#include "core/bundles/asset_bundle_manager.h"
#include "core/bundles/channel_manager.h"
#include "core/heldra_center.h"
#include "core/util/stopwatch.h"
#include "engine/core/log.h"

using namespace engine;
using AssetBundles::AssetBundleManager;

namespace {

Routine InitPackageName() {
    auto& request = AssetBundleManager::Instance().RequestAssetFileAsync("package_name.bytes", true);
    co_await request.Done();
    const std::string packageName = request.text();
    request.Dispose();
    AssetBundleManager::ManifestBundleName() = packageName;
    GameChannel::ChannelManager::Instance().Init(packageName);
    LogInfo("packageName = " + packageName);
}

Routine GameStart() {
    Stopwatch watch;
    Routine naming = InitPackageName();
    // The inner routine is stepped by hand, once before the first test and then once a frame, so a
    // routine that ends at its first step costs no frame.
    for (naming.Step(); !naming.IsDone(); naming.Step()) co_await NextFrame();
    LogInfo(fmt::format("InitPackageName use {}ms", watch.Lap()));

    Routine bundles = AssetBundleManager::Instance().Initialize();
    for (bundles.Step(); !bundles.IsDone(); bundles.Step()) co_await NextFrame();
    LogInfo(fmt::format("AssetBundleManager Initialize use {}ms", watch.Lap()));
}

}  // namespace

void GameEntry::Awake() {
    VeskSingleton::Awake();
    // An instance that gave way to an earlier one stops here, before it can fill the centre a
    // second time.
    if (!IsAlive()) return;
    HeldraCenter::GetInstance().InitData();
    GetNode().Add<LoadingMgr>();
}

void GameEntry::Start() {
    HeldraCenter::GetInstance().Start();
    StartRoutine(*this, GameStart());
}

void GameEntry::Update(float) {
    HeldraCenter::GetInstance().Update();
}

void GameEntry::OnDestroy() {
    // A second one that gave way at its creation must leave the first one's managers alone.
    if (Registered<GameEntry>().Get() == this) HeldraCenter::GetInstance().Destroy();
}
