/*
 * Runs the life of a round and keeps the score and gold that its other topics draw on. StartGame
 * clears the last round, creates round_, deals, and sets the timer that unlocks play. Handlers and
 * timers are tied to round_, so EndRound ends them with it. Gold earned in play is promised first
 * and credited as its label lands; EndRound credits whatever is still promised.
 */
#include <stdexcept>

#include "cardplay/result/win_record.h"
#include "cardplay/round/game_logic_parts.h"
#include "core/events/event_manager.h"
#include "data/util/saturating.h"
#include "features/shop/game_shop_view.h"
#include "services/analytics/user_properties.h"
#include "ui/page_mgr.h"

using OrloFramework::Analytics;

namespace {

constexpr float kPauseAfterBomb = 1;

}  // namespace

// Needs gameView to be set. Code that may run without a level page, such as ShowGold, tests the
// pointer itself.
GameView& GameLogic::View() {
    return *PlayMgr().gameView;
}

int GameLogic::LevelId() {
    return PlayMgr().selectLevelId;
}

const HeldraGameConfig& GameLogic::Rules() {
    const HeldraGameConfig* rules = LevelMgr().GetGameConfig(LevelId());
    if (!rules) throw std::logic_error("the level in play has no rule row");
    return *rules;
}

RoundCard GameLogic::MakeCard(std::shared_ptr<CardBaseData> data) {
    return {data, GameUtil::CreateCard(data)};
}

void GameLogic::StartGame() {
    // Must come first: it settles the old round's gold and drops round_ and gameResult, which are
    // both made anew below.
    Clear();
    round_.emplace();
    AddListeners();
    gameResult = std::make_shared<GameResultData>();
    gameResult->mapId = PlayMgr().selectMapId;
    gameResult->levelId = LevelId();
    gameAnalyticsData = {
        .LevelType = CardMgr().CurLevelType, .LevelId = LevelId(), .GameStartTime = GameUtil::GetTimeStamp(true)};

    // A replay finds these still on, and no page should open over the deal.
    View().ShowSettingBtn(false);
    View().ShowShopBtn(false);

    View().ChangeGoldNum(PlayMgr().GetPlayerGoldNum());
    InitFallBackInfo();
    CreateDeskAllCard();
    CreateHandAllCard();
    InitUniversalInfo();
    ResetLinkCard();
    InitShowAddFiveGold();
    InitLinkGoldNum();

    if (CheckGasBomb()) {
        // The bomb starts at the old totalTime, and only then is the unlocking put off by 1.5 + 1
        // + 1 = 3.5 seconds. With a deal of 2 seconds, the bomb comes at 2 and play unlocks at
        // 5.5.
        After(TimerName::kBombTime, totalTime, ShowGasBombCard);
        totalTime += bombMoveTime + bombInsertTime + kPauseAfterBomb;
    }
    // Set before play unlocks, since RecordWin and PayOnce save under this name.
    gameResult->changeName = StartLevelEnd(LevelId());
    After(TimerName::kLicenseTime, totalTime, [this] { AnimationCompeleted(); });
    ReportLevelStart();
}

void GameLogic::AddListeners() {
    const auto on = [this](auto key, auto handler) { EventManager::Add(key, *round_, handler); };
    on(Event::HANDCARDAREACLICK, [this] { ShowCardAreaCallBack(); });
    on(Event::CARDAREALINK, [this](Card& card) { CardAreaLinkCallBack({card.CardData, card}); });
    on(Event::FALLBACKCLICK, [this] { FallBackCallBack(); });
    on(Event::ADDCARDTOHANDAREA, [this] { AddCardToHandAreaCallBack(); });
    on(Event::ADDINTERCARDTOHANDAREA, [this] { AddInterCardToHandAreaCallBack(); });
    on(Event::ADDGAMESCORE, AddGameScore);
    on(Event::ADDGAMESTARNUM, AddGameStar);
    on(Event::CLEARHANDCARDPRO, ClearHandCardPro);
    on(Event::EXITGAMEVIEW, [this](const std::string& source) { ExitGame(source); });
    on(Event::ADDGOLD, [this](int gold) { CollectGold(gold); });
    on(Event::ENTERGASPROCESS, [this] { EnterGasProcess(); });
    on(Event::ENTERBOMBTIME, [this] { EnterBombTime(); });
    on(Event::ADDBOMBTIME, [this](int seconds) { AddBombTime(seconds); });
    on(Event::CLOSEGETREWARD, [this](RewardFromType) { CloseGetReward(); });
}

// Dereferences round_, so it may be called only between StartGame and EndRound.
void GameLogic::After(std::string_view timer, float seconds, std::function<void()> action) {
    TimerMgr::Instance().AddTimer(*round_, timer, seconds, std::move(action));
}

void GameLogic::ReportLevelStart() const {
    namespace Property = OrloFramework::UserProperty;
    Analytics::GameLevelStart(gameAnalyticsData);
    Analytics::SetUserProperty(Property::kWild, std::to_string(PlayMgr().GetPlayerUniversal()));
    Analytics::SetUserProperty(Property::kUndo, std::to_string(PlayMgr().GetPlayerBackCard()));
    Analytics::SetUserProperty(Property::kAddFive, std::to_string(PlayMgr().GetPlayerAddFive()));
}

void GameLogic::EndRound() {
    if (!round_) return;
    // Promised gold is credited before anything is torn down. The unshown gold can simply be
    // dropped, as it is already in the purse and only the display lags behind.
    SettleGold();
    unshownGold_ = 0;
    StopPlay();
    RemoveTimeProcess();
    gameAnis.clear();
    round_.reset();
}

void GameLogic::Clear() {
    // Comes before the flags are reset, because settling the gold reads isDecided_.
    EndRound();
    ClearAniTime();
    isDecided_ = isEnterRed = isGasProcess = isBombTime = isEnterGasBomb = isFristAddWild = isQueueMove = false;
    isSaveBreakPoint = true;
    firstStep_ = 0;
    // Gives up only this class's share; a page that holds the result keeps it alive.
    gameResult.reset();
}

void GameLogic::CloseGetReward() {
    View().ChangeGoldNum(PlayMgr().GetPlayerGoldNum());
    InitFallBackInfo();
    UpdateUniversalNum();
    InitShowAddFiveGold();
}

void GameLogic::AddGameStar(int stars) {
    CardMgr().StartNum += stars;
}

void GameLogic::ClearHandCardPro() {
    LevelMgr().InitHandCardData();
}

void GameLogic::AddGameScore(float score) {
    CardMgr().GameScore += score;
    View().ChangeStarProcess();
}

// Earnings booked through BookEarnings alone are not noted in the step, so an undo of that step
// would not find them there.
void GameLogic::Earn(GameStepData& step, const Earnings& earned) {
    step.StepEarnings += earned;
    BookEarnings(earned);
}

void GameLogic::BookEarnings(const Earnings& earned) {
    CardMgr().AddEarnings(earned);
    AddGameScore(earned.Score());
}

void GameLogic::AddPlayerGold(int gold) {
    GamePlayManager& play = PlayMgr();
    // Spend takes a positive amount, so -50 becomes a spend of 50; zero goes through the saving
    // branch.
    if (gold < 0) {
        play.Spend(PropItemType::Gold, -gold);
    } else {
        play.SaveTogether([&](const Change& change) { play.AddPlayerGoldNum(change, gold); });
    }
    if (const auto view = play.gameView) view->ChangeGoldNum(play.GetPlayerGoldNum());
}

void GameLogic::PromiseGold(int gold) {
    // The sum stops at the limit of int and does not wrap to a negative promise.
    promisedGold_ = SaturatingAdd(promisedGold_, gold);
}

void GameLogic::CollectGold(int gold) {
    // A label may land after its gold has been settled.
    const int due = std::min(gold, promisedGold_);
    // With 30 promised, a label of 50 credits 30 and leaves 0, so a later label credits nothing.
    promisedGold_ -= due;
    if (due != 0) AddPlayerGold(due);
    if (!isDecided_ || unshownGold_ == 0) return;
    // After the win the purse already holds this gold. With 500 in the purse and 100 unshown the
    // display reads 400; a label of 20 leaves 80 unshown and raises it to 420.
    unshownGold_ -= std::min(gold, unshownGold_);
    ShowGold();
}

void GameLogic::ShowGold() {
    if (const auto view = PlayMgr().gameView) view->ChangeGoldNum(PlayMgr().GetPlayerGoldNum() - unshownGold_);
}

// Only tests the balance and takes nothing; on false the shop is already open.
bool GameLogic::HasGoldFor(int price) {
    if (PlayMgr().GetPlayerGoldNum() >= price) return true;
    PageMgr::ShowPage<GameShopView>();
    return false;
}

// Takes the price as a positive number and does not test the balance, which is the part of
// HasGoldFor.
void GameLogic::PayForBooster(std::string_view booster, int price) {
    AddPlayerGold(-price);
    Analytics::GameVirtualCurrency("spend", booster, price, "-1");
}

void GameLogic::ReportBoosterUse(std::string_view booster) {
    Analytics::GameWildStatusAnalytics(booster, CardMgr().LinkCount, LinkStepName(CardMgr().linkStep), LevelId());
}
