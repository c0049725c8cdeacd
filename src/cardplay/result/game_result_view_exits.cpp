/*
 * Takes the player off the result page, into another round of the same level or back to the island
 * map. Both ways set isClickNext, which turns away later presses, and clear the managers before
 * another page is shown. Where a cloud or boat scene covers the change, the closing of this page
 * is left to static callbacks, which read none of its fields.
 */
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/red_rain/game_red_rain_view.h"
#include "cardplay/result/game_result_view.h"
#include "cardplay/start/level_entry.h"
#include "cardplay/transition/game_boat_view.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/managers.h"
#include "core/sound/sound_mgr.h"
#include "data/progress/game_play_manager.h"
#include "engine/widgets/button.h"
#include "map/island/game_island_view.h"
#include "services/ads/game_medra_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

// How the ad reports tell the two ways out apart.
constexpr int kReplayInterstitial = 1;
constexpr int kLeaveInterstitial = 2;

}  // namespace

void GameResultView::ReportClick(std::string_view button) const {
    const auto report = IsWin() ? Analytics::GameCommonClickAnalytics : Analytics::GameFailResultClickAnalytics;
    report(button, std::to_string(levelId_));
}

void GameResultView::ShowInterstitial(int interType) const {
    GameMedraManager* ads = GameMedraManager::Instance();
    // An ad that is due is still skipped on the first map: mapId_ 1 shows none, mapId_ 2 does.
    if (ads && isNeedWatchAD && mapId_ > 1) ads->ShowInterstitialAD("LevelEndAD", interType);
}

void GameResultView::OnClickReplay() {
    ShowInterstitial(kReplayInterstitial);
    if (isClickNext) return;
    StopStars();
    ReportClick("replayBtn");
    // Both checks come before the payment, so a level that cannot be prepared costs nothing.
    if (!levelConfig || !LevelMgr().CanPrepareLevel(mapId_, levelId_)) return;
    // With TooPoor, isClickNext stays false and the page stays open, so the player can still leave
    // or try again.
    if (PayForLevel(*levelConfig) != LevelPayment::TooPoor) ReplayCurLevel();
}

void GameResultView::ReplayCurLevel() {
    isClickNext = true;
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BgMain);
    HeldraCenter::GetInstance().ManagerClear();
    // A recorded win may have moved the selection on, so the level just played is selected again
    // before PrepareLevel, which is passed no level.
    PlayMgr().selectMapId = mapId_;
    PlayMgr().selectLevelId = levelId_;
    LevelMgr().PrepareLevel();

    // After the red rain, the callbacks swap the pages and start the round; returning here keeps
    // the lines below from doing it a second time.
    if (IsAfterRain()) return PageMgr::ShowPage<GameCloudView>().StartScene(CloudClose, CloudOpen);
    PageMgr::CloseAndDestroyPage<GameResultView>();
    PageMgr::ShowPage<GameView>().ResetGame();
    StartRound();
}

void GameResultView::CloudClose() {
    PageMgr::CloseAndDestroyPage<GameResultView>();
    PageMgr::CloseAndDestroyPage<GameRedRainView>();
    PageMgr::ShowPage<GameView>();
}

void GameResultView::CloudOpen() {
    StartRound();
}

void GameResultView::Leave(std::string_view button) {
    // A second press neither reports a click nor shows an ad.
    if (isClickNext) return;
    ReportClick(button);
    ShowInterstitial(kLeaveInterstitial);
    BackMainPanel();
}

void GameResultView::BackMainPanel() {
    isClickNext = true;
    Get<Button>(kReplayButton).interactable = false;
    Get<Button>(kNextButton).interactable = false;
    HeldraCenter::GetInstance().ManagerClear();
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BgMain);
    if (auto* levelPage = PageMgr::GetPageByName<GameView>()) {
        levelPage->Clear();
        levelPage->ClearObj();
    }

    // The outcome is copied into the callback, because JumpLandView is static and has no result to
    // ask.
    const auto jump = [isWin = IsWin()] { JumpLandView(isWin); };
    // The flag lasts until the next win, so a loss may still see an earlier one's.
    if (IsWin() && PlayMgr().isChangeMap) {
        PageMgr::ShowPage<GameBoatView>().StartScene(jump);
    } else {
        PageMgr::ShowPage<GameCloudView>().StartScene(jump);
    }
}

void GameResultView::JumpLandView(bool isWin) {
    PageMgr::CloseAndDestroyPage<GameView>();
    PageMgr::CloseAndDestroyPage<GameRedRainView>();
    PageMgr::ShowPage<GameIsLandView>();
    if (isWin) PlayMgr().BackToIslandOpr();
    PageMgr::CloseAndDestroyPage<GameResultView>();
}
