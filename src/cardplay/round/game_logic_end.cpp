/*
 * Ends a round by a win, by the red rain or by the player leaving, and fills gameResult for the
 * page that follows. Both kinds of win call StopPlay first and record the result before their
 * animations, so the timers afterwards only show what is already decided. After a normal win the
 * rest of the stock flies out: a small stock goes card by card through the gameAnis queue that
 * Update works off, a large one all at once. ExitGame only prepares a loss and leaves the round
 * running.
 */
#include <fmt/format.h>

#include "cardplay/level_page/game_time_process.h"
#include "cardplay/red_rain/game_red_rain_view.h"
#include "cardplay/result/win_record.h"
#include "cardplay/round/game_logic_parts.h"
#include "cardplay/round/result_hand_off.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/events/event_manager.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"
#include "features/dialogs/game_confirm_view.h"
#include "ui/page_mgr.h"

using namespace round_parts;

namespace {

using enum GameResultData::GameResultType;
using From = GameResultData::GameEnter;

constexpr std::string_view kSuccess = "success";

constexpr float kFlyOutSeconds = 0.5f;
/// A stock of this size flies out all at once.
constexpr int kLargeStock = 6;
constexpr float kLargeStockDelay = 1.5f;
constexpr float kRedRainBannerSeconds = 2;

int StockSize() {
    return static_cast<int>(CardMgr().handList.size());
}

/// Counted from the top.
const RoundCard& StockCard(int place) {
    return CardMgr().handList.rbegin()[place];
}

}  // namespace

// Sets isDecided_, which keeps ExitGame, OfferGuide and EnterGasProcess from acting on a finished
// round, and halts the bonus clock if there is one.
void GameLogic::StopPlay() {
    isDecided_ = true;
    isStart = isComplete = false;
    if (timeProcess) timeProcess->SetIsStart(false);
}

void GameLogic::BeginWin() {
    StopPlay();
    View().NoClickGame(true);
    ResultBondsGold();
    ResultHandCardAni();
    // This must come after ResultHandCardAni, which scores a stock of up to five cards on the
    // spot. WinStars adds only larger stocks itself, so in the other order a small stock would be
    // missing from the stars. The bonus is noted as unshown because its ADDGOLD events follow
    // while the cards fly.
    if (DecideWin(WinStars())) unshownGold_ = WinBonus();
    // ResultHandCardAni has just lengthened resultHandTime, so it may not be read any earlier.
    After(TimerName::kResultHandTime, resultHandTime, [this] { HandCardAniCompeleted(); });
}

bool GameLogic::DecideWin(int stars) {
    SettleGold();
    gameResult->StarNum = stars;
    return RecordWin(*gameResult, WinBonus());
}

int GameLogic::WinStars() {
    float score = CardMgr().GameScore;
    // A large stock is scored as it flies out, after the win.
    if (StockSize() >= kLargeStock) {
        for (int place = 0; place < StockSize(); ++place) score += StockCardScore(Rules(), place);
    }
    const GameLevelManager& levels = LevelMgr();
    // A star is earned for each threshold reached, and an exact match counts. With thresholds of
    // 100, 200 and 300, a score of 250 gives two stars.
    return static_cast<int>(std::ranges::count_if(std::array{levels.star1, levels.star2, levels.star3},
                                                  [score](int needed) { return score >= static_cast<float>(needed); }));
}

int GameLogic::WinBonus() {
    return StockSize() == 0 ? 0 : RemainHandCardGold();
}

void GameLogic::ResultBondsGold() {
    AddBondsLines(GameResultData::kComboBonus);
    if (StockSize() == 0) return;
    const int bonus = RemainHandCardGold();
    gameResult->desList.push_back({std::string(GameResultData::kLevelBonus), bonus});
    gameResult->GoldNum = SaturatingAdd(CardMgr().BondsGold, bonus);
}

void GameLogic::AddBondsLines(std::string_view label) {
    const GameCardManager& cards = CardMgr();
    auto& lines = gameResult->desList;
    // The list is assigned anew, not extended, so lines left by an ExitGame that the player called
    // off do not show up again in a later win.
    lines = {{std::string(label), cards.BondsGold}};
    gameResult->GoldNum = cards.BondsGold;
    if (!HeldraCenter::GetInstance().TESTOPEN) return;
    lines.push_back({"牌型金币", cards.ResultCardTypeGold});
    lines.push_back({"消牌金币", cards.ResultDelCardGold});
    lines.push_back({"连牌任务金币", cards.ResultLinkGold});
}

int GameLogic::RemainHandCardGold() {
    return StockBonus(Rules(), StockSize());
}

// Starts the flight of the stock and adds its length to resultHandTime. Four cards take 4 * 0.5 =
// 2 s one after the other; six or more take 1.5 + 0.5 = 2 s whatever their number.
void GameLogic::ResultHandCardAni() {
    if (StockSize() < kLargeStock) {
        PlayCardOneByOneAni();
        resultHandTime += kFlyOutSeconds * StockSize();
    } else {
        After(TimerName::kCardAllAni, kLargeStockDelay, PlayCardAllAni);
        resultHandTime += kLargeStockDelay + kFlyOutSeconds;
    }

    const GameCardManager& cards = CardMgr();
    gameAnalyticsData.HandCount = StockSize();
    gameAnalyticsData.ResultScore =
        static_cast<int>(cards.ResultCardTypeScore + cards.ResultDelCardScore + cards.ResultLinkScore);
    gameAnalyticsData.ResultScoreDes =
        fmt::format("cardType:{}hand:{}link:{}", engine::FloatText(cards.ResultCardTypeScore),
                    engine::FloatText(cards.ResultDelCardScore), engine::FloatText(cards.ResultLinkScore));
}

void GameLogic::PlayCardOneByOneAni() {
    for (int place = 0; place < StockSize(); ++place) {
        // The score counts at once, while the gold waits in the queue until the card flies.
        ScoreStockCard(place);
        gameAnis.push_back({.Target = StockCard(place).widget,
                            .Datas = {.seconds = kFlyOutSeconds, .gold = StockCardGold(Rules(), place)}});
    }
}

void GameLogic::Update() {
    // One move runs at a time: isQueueMove stays set until the callback of the running move clears
    // it.
    if (gameAnis.empty() || isQueueMove) return;
    const GameAniData next = gameAnis.front();
    gameAnis.pop_front();
    switch (next.CurAniType) {
        case GameAniData::AniType::goldMove: MoveGold(next); break;
    }
}

void GameLogic::MoveGold(const GameAniData& move) {
    const auto [seconds, gold] = move.Datas;
    // With no card to move, the gold is collected at once. isQueueMove stays false, so the next
    // Update takes the next entry.
    if (!move.Target) return CollectGold(gold);
    isQueueMove = true;
    Play(AudioType::SReportCard);
    move.Target->DoMoveOut(seconds, gold, engine::WhileAlive(*round_, [this, gold] {
                               EventManager::Trigger(Event::ADDGOLD, gold);
                               isQueueMove = false;
                           }));
}

void GameLogic::PlayCardAllAni() {
    for (int place = 0; place < StockSize(); ++place) {
        // Like a card of the red rain, it then leaves no gold label of its own.
        StockCard(place)->IsRedRain = true;
        // The cards move out with 0 gold because the whole bonus is shown below as one coin flight
        // and one ADDGOLD event.
        StockCard(place).widget->DoMoveOut(kFlyOutSeconds, 0);
        ScoreStockCard(place);
    }
    Play(AudioType::SReportCard);
    const int bonus = RemainHandCardGold();
    GameUtil::CreateAniGoldOne(*View().gameUIArea, *View().resultGoldPos, bonus);
    EventManager::Trigger(Event::ADDGOLD, bonus);
}

void GameLogic::ScoreStockCard(int place) {
    const float score = StockCardScore(Rules(), place);
    AddGameScore(score);
    CardMgr().AddResultDelCardScore(score);
}

void GameLogic::HandCardAniCompeleted() {
    EndRound();
    // StarNum still holds what DecideWin stored in BeginWin. Counting again here would add a large
    // stock twice, since PlayCardAllAni has scored it by now.
    FillResult(win, From::gameView, gameResult->StarNum, kSuccess);
    ShowWinPage(gameResult);
}

// JudgeHand calls this after each judged hand. The rain starts only if the level has a rain config
// and the hand is exactly its bornType; a bornType of 0 or less turns it off.
void GameLogic::EnterRedRain(CardConfigType kind) {
    if (isGasProcess || isEnterGasBomb) return;
    const HeldraRedRainConfig* rain = LevelMgr().GetRedRainConfig(LevelId());
    if (!rain || rain->bornType <= 0 || CardConfigType{rain->bornType} != kind) return;

    isEnterRed = true;
    StopPlay();
    View().NoClickGame(true);
    // The red rain gives full stars whatever the score, and the win is recorded before the banner
    // appears.
    DecideWin(HeldraPlayerLevelData::kMaxStars);
    View().ShowBoundsTime(true);
    After(TimerName::kBoundsTime, kRedRainBannerSeconds, [this] {
        SoundMgr::GetInstance().StopBGMusic();
        PageMgr::ShowPage<GameCloudView>().StartScene([this] { CloudClose(); }, [this] { CloudOpen(); });
    });
}

void GameLogic::CloudClose() {
    if (!isEnterRed) return;
    View().ShowBoundsTime(false);
    View().Clear();
    View().ClearObj();
}

void GameLogic::CloudOpen() {
    if (!isEnterRed) return;
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BGRenRain);
    // No stock flies out here; its bonus was paid with the win.
    ResultBondsGold();
    SettleGold();
    PageMgr::CloseAndDestroyPage<GameView>();
    FillResult(win, From::redRain, HeldraPlayerLevelData::kMaxStars, kSuccess);
    PageMgr::ShowPage<GameRedRainView>(gameResult);
}

// The round goes on under the question, since the player may still choose to play on.
void GameLogic::ExitGame(const std::string& resultSource) {
    // Once a win is recorded, leaving must not overwrite gameResult with a loss.
    if (isDecided_) return;
    AddBondsLines(GameResultData::kConsolationPrize);
    FillResult(fall, From::gameView, 0, resultSource);
    PageMgr::ShowPage<GameConfirmView>(gameResult);
}

void GameLogic::FillResult(GameResultData::GameResultType type, From from, int stars, std::string_view source) {
    // Set before the analytics are handed to gameResult below, so that they carry the source.
    gameAnalyticsData.ResultSource = source;
    gameResult->GameResult = type;
    gameResult->EnterResult = from;
    gameResult->StarNum = stars;
    gameResult->GameResultAnalytics = gameAnalyticsData;
}
