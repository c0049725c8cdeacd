/*
 * Takes the app from login to the island and passes the frame calls on to the round controller.
 * The login events build the records through InitPlayerData. Once loading completes, the two
 * completion flags decide whether those records stand or are built again, and CloudClose then
 * swaps the loading page for the next one.
 */
#include "data/progress/game_play_manager.h"

#include "cardplay/round/game_logic.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/util/time_util.h"
#include "data/util/island_levels.h"
#include "devtools/pages/game_config_view.h"
#include "features/shop/iap_manager.h"
#include "map/island/game_island_view.h"
#include "platform/device/permissions.h"
#include "services/ads/game_medra_manager.h"
#include "services/analytics/analytics.h"
#include "services/zal/zal_config.h"
#include "ui/page_mgr.h"
#include "ui/pages/game_loading_view.h"

using OrloFramework::Analytics;
using OrloFramework::ZAL::ZALConfig;

namespace {

// From SDK 33 on, Android has apps ask for the notification permission at run time.
constexpr int kLastSdkWithFreeNotifications = 32;

}  // namespace

GamePlayManager::GamePlayManager() : IHomeManager(HomeManagerId::GamePlayManager) {
    EventManager::Add(Event::NIMBUAUTHEFFECT, *this, &GamePlayManager::NimbuAuthEffectCallBack);
    EventManager::Add(Event::NIMBUAUTHSUCESS, *this, &GamePlayManager::NimbuAuthSucessCallBack);
    EventManager::Add(Event::UPTONIMBUPLAYERINFO, *this, &GamePlayManager::UpToNimbuPlayerInfo);
    EventManager::Add(Event::UPTONIMBUMAPINFO, *this, &GamePlayManager::UpToNimbuMapInfo);
    EventManager::Add(Event::LOADINGCOMPLETED, *this, &GamePlayManager::LoadingCompeletedCallBack);
}

// Defined here because the header only declares GameLogic, and the unique_ptr needs the whole type
// to delete it.
GamePlayManager::~GamePlayManager() = default;

void GamePlayManager::InitInfo() {
    isMoveTargetLevel = false;
    isChangeMap = false;
}

// Has to run before GameStart, which uses the controller without a null check. A second call keeps
// the existing controller.
void GamePlayManager::Start() {
    if (!gameLogic) gameLogic = std::make_unique<GameLogic>();
}

void GamePlayManager::Update() {
    if (gameLogic) gameLogic->Update();
}

void GamePlayManager::Clear() {
    if (gameLogic) gameLogic->Clear();
    isBranchView = false;
}

// Both uploads are asked for first. The handlers are bound to this object, so they have to be
// removed before it goes away.
void GamePlayManager::Destroy() {
    UpToNimbuMapInfo();
    UpToNimbuPlayerInfo();
    EventManager::RemoveAll(*this);
}

void GamePlayManager::GameStart() {
    gameLogic->StartGame();
}

void GamePlayManager::NimbuAuthEffectCallBack(const std::string&) {
    InitPlayerData(false);
}

void GamePlayManager::NimbuAuthSucessCallBack() {
    InitPlayerData(ZALConfig::ZAL_NEWUSER());
}

// If either record is not marked complete, both are built again as for a known user. With both
// complete, a selected id that is not an island falls back to island 1.
void GamePlayManager::LoadingCompeletedCallBack() {
    if (isGameDataCompeleted && isPlayerDataCompeleted) {
        if (!IsIsland(selectMapId)) selectMapId = 1;
        Analytics::GameLoadingProcess("init_login_sucess", 7);
    } else {
        InitPlayerData(false);
        Analytics::GameLoadingProcess("init_login_sucess_nodata", 6);
    }
    CloudClose();
}

// Purchasing starts only for a player record that has a user id. The test page ends the method
// early, so on that path no island is shown, no ad manager is added and no permission is asked
// for.
void GamePlayManager::CloudClose() {
    if (!playerInfo.UserId.empty()) {
        IAPMgr().InitPurchasing();
        Analytics::GameLoadingProcess("init_iap", 10);
    }
    Analytics::GameLoadingEnd(std::to_string(TimeUtil::GetCurrentTimeStamp()));
    PageMgr::CloseAndDestroyPage<GameLoadingView>(true);

    HeldraCenter& heldra = HeldraCenter::GetInstance();
    if (heldra.TESTOPEN && heldra.TESTOPENCON) {
        PageMgr::ShowPage<GameConfigView>();
        return;
    }
    heldra.IsEnterIsland = true;
    PageMgr::ShowPage<GameIsLandView>();
    heldra.publicPivonObj->GetOrAdd<GameMedraManager>();
    RequestNotification();
}

void GamePlayManager::RequestNotification() {
    platform::Permissions& permissions = platform::Permissions::Get();
    if (ZALConfig::ZAL_SDK_VERSION_INT() > kLastSdkWithFreeNotifications &&
        !permissions.Has(permissions.kPostNotifications)) {
        permissions.Request(permissions.kPostNotifications);
    }
}
