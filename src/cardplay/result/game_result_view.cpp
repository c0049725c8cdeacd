/*
 * Shows how a level ended, won or lost, from the shared result record. Refresh reads the record,
 * lets Show pay and display what is due, and then reports the end to analytics. Item rewards and
 * piggy-bank gold go through PayOnce under names built from this play's change name, so showing
 * the page again does not pay them twice. Stars and sounds run on timers that belong to the page,
 * and Hide destroys them.
 */
#include "cardplay/result/game_result_view.h"

#include <array>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/level_page/page_parts.h"
#include "cardplay/result/win_record.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "core/sound/sound_mgr.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/tasks/game_task_manager.h"
#include "services/ads/game_medra_manager.h"
#include "services/analytics/analytics.h"
#include "services/analytics/user_properties.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;
namespace UserProperty = OrloFramework::UserProperty;

namespace {

struct StarCue {
    std::string_view timer;
    float delay;
    AudioType sound;
};

// The stars follow each other half a second apart. Each needs a timer name of its own, as
// StopStars cancels them by name.
constexpr std::array<StarCue, 3> kStarCues{{{TimerName::kStar1Ani, 0.5f, AudioType::SOneStar},
                                            {TimerName::kStar2Ani, 1, AudioType::STwoStar},
                                            {TimerName::kStar3Ani, 1.5f, AudioType::SThreeStar}}};

void Play(AudioType sound) {
    SoundMgr::GetInstance().Play2DSound(sound);
}

}  // namespace

void GameResultView::Awake(Node& go) {
    UIPage::Awake(go);
    add_button_listener(kReplayButton, [this] { OnClickReplay(); });
    add_button_listener(kNextButton, [this] { Leave("nextBtn"); });
    // IsWin is asked at the click, because result is not set until Refresh.
    add_button_listener("PanelArea/topArea/Btn_Close", [this] { Leave(IsWin() ? "resultCloseBtn" : "closeBtn"); });
}

void GameResultView::Refresh() {
    GamePlayManager& play = PlayMgr();
    SoundMgr::GetInstance().StopBGMusic();
    result = Data<std::shared_ptr<GameResultData>>();
    mapId_ = result->mapId;
    levelId_ = result->levelId;
    levelConfig = LevelMgr().GetGameConfig(levelId_);
    if (!IsAfterRain() && play.gameView) play.gameView->Clear();
    Show();
    ReportLevelEnd();
    Analytics::SetUserProperty(UserProperty::kStar, std::to_string(play.GetHaveStar(mapId_)));
    // Asked before SetPassLevelInterData, so the answer rests on the state that call has not yet
    // touched.
    isNeedWatchAD = play.IsWatchInterAD();
    play.SetPassLevelInterData();
}

// The win was recorded as it was decided; what this page pays, it pays once, however often it is shown.
void GameResultView::Show() {
    if (IsWin()) {
        GiveItemReward();
        Analytics::SetUserProperty(UserProperty::kLevelsPlayed, std::to_string(PlayMgr().GetPlayerTotalLevelNum()));
    } else {
        Analytics::SetCurrentScreen("ResultOhNoView", Name());
    }
    ShowGoldLines();
    ShowOutcome();
}

void GameResultView::Hide() {
    UIPage::Hide();
    // The star timers hold a reference to a node of this page, so they must not outlive its
    // showing.
    TimerMgr::Instance().DestroyAll(*this);
    if (auto* ads = GameMedraManager::Instance()) ads->ClearInterCallBack();
}

void GameResultView::GiveItemReward() {
    if (!levelConfig || !GameUtil::CheckLevelReward(mapId_, levelId_)) return;
    // Parsed once, ahead of the payment, so the items shown are the very ones paid.
    const std::vector<PropItem> items = ParseItems(GameUtil::RanLevelRaward(mapId_, levelId_), '&');
    const bool isPaid = PayOnce(*result, "item reward", [&](const Change& change) {
        for (const PropItem& item : items) PlayMgr().AddItem(change, item);
    });
    // On a repeated showing nothing was paid, so no items are listed as if they were new.
    if (!isPaid) return;
    Node& panel = At("PanelArea/rightArea");
    for (const PropItem& item : items) {
        Node& entry = AddCopy(panel.At("rightItem"), panel.At("rightBack/rewardScroll/Viewport/Content"));
        entry.Get<Image>("getIcon").SetSprite(GameUtil::GetItemSprite(item.ItemId));
        entry.Get<Text>("getNum").SetNumber(item.ItemNum);
        // Stands inside the loop so that an empty reward does not open the panel.
        panel.SetActive(true);
    }
}

void GameResultView::ShowGoldLines() {
    Node& list = At(IsWin() ? "PanelArea/centerArea/gameWin/centerImg/winScroll/Viewport/Content"
                            : "PanelArea/centerArea/gameFall/centerImg/fallScroll/Viewport/Content");
    // Lists every line, including those that TotalGold leaves out. Lines of 500 for "Level Bonus",
    // 120 for "Combo Bonus" and 30 under a label with none of its prefixes make three rows and a
    // total of 620.
    for (const auto& [des, goldNum] : result->desList) {
        const Node& line = AddCopy(At("PanelArea/centerArea/resultItem"), list);
        line.Get<Text>("resultTxt").SetText(des);
        line.Get<Text>("goldNum").SetNumber(goldNum);
    }
    const int total = result->TotalGold();
    Get<Text>("PanelArea/centerArea/gameWin/centerImg/totalGold/totalNum").SetNumber(total);
    Analytics::GameVirtualCurrency("earn", "game", total, "-1");
    ShowPiggyBank(total);
}

// This page stands in for the piggy bank's own once the player has switched that off.
void GameResultView::ShowPiggyBank(int total) {
    // Pays only while the bank still has time left and its own page is switched off. With that
    // page on, the gold is left to GameResultPiggyView.
    if (TaskMgr().GetPiggyBankRemainTime() <= 0 || !PlayMgr().GetPlayerCloseShowPiggy()) return;
    PayOnce(*result, kPiggyPart,
            [total](const Change& change) { TaskMgr().AddGoldToPiggyBank(change, static_cast<float>(total)); });
    At("PanelArea/pigSpine").SetActive(true);
    Get<Text>("PanelArea/pigSpine/GoldArea/Image/totalGold")
        .SetText(GameUtil::GoldFormat(static_cast<int>(PlayMgr().GetPiggyBankData().SaveGold)));
}

void GameResultView::ShowOutcome() {
    const bool win = IsWin();
    // Sets both halves each time, so nothing of an earlier outcome stays visible.
    At("PanelArea/centerArea/gameWin").SetActive(win);
    At("PanelArea/centerArea/gameFall").SetActive(!win);
    At("PanelArea/Ending").SetActive(win);
    auto& caption = At(kNextButton).Get<Image>("Image");
    caption.SetSprite(AssetPath::Sprite("GameResult", win ? "img_text_next" : "img_text_tomap"));
    // Comes after SetSprite, because the size is taken from the sprite then in place.
    caption.SetNativeSize();

    LightStars();
    if (win) {
        Play(AudioType::SAddGold);
        Play(AudioType::SResultMain);
    }
    // The 0.3 seconds put the cheer or the fail sound before the first star at 0.5.
    TimerMgr::Instance().AddTimer(*this, win ? TimerName::kResultCheers : TimerName::kResultFail, 0.3f,
                                  [win] { Play(win ? AudioType::SCheers : AudioType::SResultFail); });
}

void GameResultView::LightStars() {
    int number = 0;
    for (const StarCue& cue : kStarCues) {
        // With two stars, numbers 1 and 2 get timers for 0.5 and 1 second and the third ends the
        // loop; with none, nothing is lit.
        if (++number > result->StarNum) break;
        Node& star = At(fmt::format("PanelArea/topArea/star_fall{}/star_on", number));
        // cue may be captured by reference because kStarCues lives as long as the program; number
        // is not captured, as the path is already resolved.
        TimerMgr::Instance().AddTimer(*this, cue.timer, cue.delay, [&star, &cue] {
            star.SetActive(true);
            PopIn(star, 2.4f);
            Play(cue.sound);
        });
    }
}

void GameResultView::StopStars() {
    // Stops stars that are still waiting; those already lit stay lit.
    for (const StarCue& cue : kStarCues) TimerMgr::Instance().Destroy(cue.timer);
}

void GameResultView::ReportLevelEnd() {
    GamePlayManager& play = PlayMgr();
    GameAnalyticsData& statistics = result->GameResultAnalytics;
    statistics.Result = IsWin() ? "true" : "false";
    statistics.Star = result->StarNum;
    statistics.GameEndTime = GameUtil::GetTimeStamp();
    // The player's whole gold at this moment, not what the level paid.
    statistics.LevelCoin = play.GetPlayerGoldNum();
    // Must be read before AddLevelCompeleted marks the level, or it could not tell a first end
    // from a later one. A loss marks the level as well as a win.
    statistics.FirstEnd = !play.GetLevelHaveCompeleted(levelId_);
    if (statistics.FirstEnd) play.AddLevelCompeleted(levelId_);
    Analytics::GameLevelEnd(statistics);
    Analytics::GameLevelEndDe(statistics);
    if (!play.GetPlayerFirstLevelEnd()) play.SetPlayerFirstLevelEnd();
}
