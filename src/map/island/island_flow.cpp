#include <algorithm>
#include <array>

#include "cardplay/level_page/gold_label.h"
#include "cardplay/start/game_start_view.h"
#include "core/events/event_manager.h"
#include "core/game_const_config.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "data/tables/rows.h"
#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dialogs/game_common_view.h"
#include "features/dialogs/game_first_gift_view.h"
#include "features/guide/game_guid_manager.h"
#include "features/piggy/game_piggy_bank_view.h"
#include "features/shop/game_shop_view.h"
#include "features/sign_in/game_seven_sign_view.h"
#include "features/tasks/game_task_manager.h"
#include "map/island/game_island_view.h"
#include "map/path/open_level.h"
#include "map/path/placement.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

using enum GuideStep;

/// Paid twice: when the island first shows, and out of the gift.
constexpr int kWelcomeGold = 10000;
/// The names of the two welcome credits, by which a start knows that the second is owed. Of the names kept, the first
/// is the older and is forgotten first, so a paid gift is never owed again.
constexpr std::string_view kWelcomeChange = "welcome gold 1";
constexpr std::string_view kGiftChange = "welcome gold 2";
constexpr int kFirstLevel = 1;
constexpr float kPauseSeconds = 1;
constexpr float kGoldFlightSeconds = 1;

/// The gifts of islands 2 to 9. They fall due on entering the page too, and lead to the start page.
constexpr std::array kGiftSteps = {stepSevenTeen, stepTwentyTwo,   stepTwentyThree, stepTwentyFive,
                                   stepTwentySix, stepTwentySeven, stepTwentyEight, stepTwentyNine};

/// The steps that can fall due after a win, in the order in which they are tried.
constexpr std::array kStepsAfterWin = {
    stepSix,         stepSeven,      stepEight,      stepTen,       stepEleven,      stepFourTeen,    stepFiveTeen,
    stepSixTeen,     stepSevenTeen,  stepEighTeen,   stepNineTeen,  stepTwenty,      stepTwentyOne,   stepTwentyTwo,
    stepTwentyThree, stepTwentyFour, stepTwentyFive, stepTwentySix, stepTwentySeven, stepTwentyEight, stepTwentyNine};

bool Holds(std::span<const GuideStep> steps, GuideStep step) {
    return std::ranges::find(steps, step) != steps.end();
}

void ShowEndOfGame() {
    PageMgr::ShowPage<GameCommonView>(
        CommonInfo{.CurCommonType = GameCommonView::CommonType::levelEnd, .CommonContent = "NEW LEVEL COMING SOON！"});
}

}  // namespace

void GameIsLandView::ShowIslandStatus() {
    if (!PlayMgr().isMoveTargetLevel) {
        StartDueSteps(kGiftSteps);
        InitMoveImgPos(true, -1);
        AutoShowPiggyBank();
        PlayMgr().CheckNoOpenBox();
        AutoShowSevenSign();
    } else if (PlayMgr().selectLevelId == GameConstConfig::MaxLevel) {
        InitMoveImgPos(true, -1);
        ShowEndOfGame();
    } else {
        GuideOpr();
    }
}

void GameIsLandView::GuideOpr() {
    TimerMgr::Instance().AddTimer(*this, TimerName::kLandTargetMove, kPauseSeconds, [this] {
        if (!IsLeaving() && !StartDueSteps(kStepsAfterWin)) TargetLevelMoveOpr();
    });
}

bool GameIsLandView::StartDueSteps(std::span<const GuideStep> steps) {
    bool started = false;
    for (const GuideStep step : steps) {
        GameUtil::CheckGuide(step, PlayerLevel());
        if (GuideMgr().CurGuideStep != step) continue;
        GuideMgr().StartGuid(step, step == Tasks ? *taskImg : *addGold);
        started = true;
    }
    return started;
}

void GameIsLandView::CloseGuideTips(const HeldraGuideConfig* row) {
    if (!row) return;
    const GuideStep step{row->id};
    if (Holds(kGiftSteps, step)) {
        EnterLevel(PlayerLevel());
    } else if (step == Shop && PageMgr::GetPageByName<GameShopView>()) {
        InitMoveImgPos(true, -1);
    } else if (Holds(kStepsAfterWin, step)) {
        TargetLevelMoveOpr();
    }
}

void GameIsLandView::AutoShowPiggyBank() {
    const bool isFull = TaskMgr().GetPiggyBankRemainTime() > 0 && TaskMgr().CheckGoldFull();
    if (!isFull || PlayMgr().GetPlayerAutoShowPiggy()) return;
    PlayMgr().SetPlayerAutoShowPiggy(true);
    PageMgr::ShowPage<GamePiggyBankView>(kNotFromGuide);
}

void GameIsLandView::AutoShowSevenSign() {
    GamePlayManager& play = PlayMgr();
    if (!play.GetGuideStepCompeleted(SignIn)) return;
    if (TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::showSevenSign)) play.SetShowSevenSign(false);
    if (play.GetShowSevenSign().IsShowSign) return;
    play.SetShowSevenSign(true);
    play.SetShowSevenSignTime();
    PageMgr::ShowPage<GameSevenSignView>(kNotFromGuide);
}

void GameIsLandView::GreetNewPlayer() {
    // A level that has ended, also in records that a download brought, ends the welcome.
    if (PlayMgr().GetPlayerFirstLevelEnd()) return;
    // The cloud's copy may yet bring a player who has been welcomed, and no change is made until it is known.
    if (PlayMgr().IsAwaitingCloud()) {
        TimerMgr::Instance().AddTimer(*this, TimerName::kGreetAgain, kPauseSeconds, [this] { GreetNewPlayer(); });
        return;
    }
    // A start that ended before the gift's gold landed owes it. Players welcomed before the credits had names are owed
    // nothing, since nothing tells whether theirs landed.
    if (StorageTool::IsSavedTogether(kWelcomeChange)) return PayGift(kWelcomeGold);
    if (PlayMgr().GetPlayerFirstEnterGame()) return;
    ShowNoClick(true);
    PlayMgr().SaveTogether(
        [this](const Change& change) {
            PlayMgr().SetPlayerFirstEnterGame();
            PayGold(change, kWelcomeGold);
        },
        kWelcomeChange);
    TimerMgr::Instance().AddTimer(*this, TimerName::kGiftTime, kPauseSeconds,
                                  [] { PageMgr::ShowPage<GameFirstGiftView>(); });
}

void GameIsLandView::FirstGift() {
    ShowNoClick(false);
    CreateAniGold(kWelcomeGold);
}

void GameIsLandView::CreateAniGold(int num) {
    Node& label = GoldLabel::Spawn(*uiLayer, std::to_string(num));
    label.MoveTo(PositionOver(label, goldNum->GetNode()), kGoldFlightSeconds)
        .Ease(Ease::InOutSine)
        .Then([this, &label, num] {
            GoldLabel::Recycle(label);
            PayGift(num);
            if (IsLeaving()) return;
            if (GameStartView* start = ShowStartPage(kFirstLevel)) start->OnClickPlay();
        });
}

void GameIsLandView::PayGift(int num) {
    if (StorageTool::IsSavedTogether(kGiftChange)) return;
    PlayMgr().SaveTogether([this, num](const Change& change) { PayGold(change, num); }, kGiftChange);
}

void GameIsLandView::PayGold(const Change& change, int num) {
    EventManager::Trigger(Event::ADDGOLD, num);
    PlayMgr().AddPlayerGoldNum(change, num);
    UpdateGold();
}
