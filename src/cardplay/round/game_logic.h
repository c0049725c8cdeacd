#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cardplay/model/card_config_type.h"
#include "cardplay/model/game_result_data.h"
#include "cardplay/model/game_step_data.h"
#include "cardplay/model/round_card.h"
#include "cardplay/round/game_ani_data.h"

class GameTimeProcess;
class GameView;
struct HeldraGameConfig;
enum class GuideStep;

/// The round controller. It turns the events of the level page and its cards into changes of the round state
/// (`GameCardManager`), the page and the player's purse. Each topic below has a file of its own.
class GameLogic {
public:
    /// Deals the prepared level on `GamePlayManager::gameView`.
    void StartGame();
    void Update();
    /// Credits the gold that is still on its way, and stops the round's timers, countdown and handlers, so that
    /// nothing touches the level page again. Harmless when no round runs.
    void EndRound();
    void Clear();

    /// False during a deal, and once the round is decided.
    bool AcceptsPlays() const { return isStart; }
    /// False also while a refill is dealt.
    bool AcceptsDraws() const { return isComplete; }
    bool IsBombTime() const { return isBombTime; }

private:
    static constexpr int linkOneCount = 4;
    static constexpr int linkOtherCount = kPokerHandSize;
    static constexpr float bombMoveTime = 1.5f;
    static constexpr float bombInsertTime = 1;
    /// How far the stock moves up for each card that is turned.
    static constexpr int kStockSpacing = 20;
    /// From the last card of a win to its result.
    static constexpr float kResultDelay = 0.1f;
    /// The first two guide steps are offered on every level as if it were this one.
    static constexpr int kFirstLevel = 1;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kQuickTurnSeconds = 0.02f;
    /// The way back of a card that an undo returns.
    static constexpr float kReturnSeconds = 0.2f;

    static GameView& View();
    static int LevelId();
    static const HeldraGameConfig& Rules();
    static RoundCard MakeCard(std::shared_ptr<CardBaseData> data);

    // game_logic.cpp: the round's life, score and gold.
    void AddListeners();
    void After(std::string_view timer, float seconds, std::function<void()> action);
    void ReportLevelStart() const;
    /// Shows the gold, and each booster's count or price, which a reward may have changed.
    void CloseGetReward();
    static void AddGameStar(int stars);
    static void ClearHandCardPro();
    static void AddGameScore(float score);
    /// Books what a step earned on the round's tallies and score, and notes it in the step for its undo.
    static void Earn(GameStepData& step, const Earnings& earned);
    static void BookEarnings(const Earnings& earned);
    /// Credits the gold in a change of its own, or takes back a negative amount.
    static void AddPlayerGold(int gold);
    /// Opens the shop when the gold is short.
    static bool HasGoldFor(int price);
    static void PayForBooster(std::string_view booster, int price);
    static void ReportBoosterUse(std::string_view booster);
    void PromiseGold(int gold);
    /// Credits promised gold as its label lands; after the win, only shows what the win has paid.
    void CollectGold(int gold);
    void SettleGold() { CollectGold(promisedGold_); }
    void ShowGold();

    // game_logic_deal.cpp: dealing, and turning desk cards.
    void ClearAniTime();
    void CreateDeskAllCard();
    void CreateHandAllCard();
    void AnimationCompeleted();
    void RefreshDeskForwardCard();
    static void RevealUncoveredCards();
    /// Returns the seconds until the card may turn.
    static float ReleaseBomb(const RoundCard& card);
    void FlipBottomCard(const RoundCard& played);
    static void CheckBottomCardIsFlip(const RoundCard& returned);
    static void TurnFaceDown(const RoundCard& card, float seconds);

    // game_logic_play.cpp: desk plays.
    void CardAreaLinkCallBack(const RoundCard& card);
    void AddShowCardByDeskCard(const RoundCard& card);
    static void PutOnWaste(const RoundCard& card);
    void PlayDeskCard(const RoundCard& card);
    static int PerLinkCardAddGold(const RoundCard& card);
    static float GetLinkStepScore();
    static void TaskColorCard(const RoundCard& card);

    // game_logic_link.cpp: link stages and poker hands.
    void UpdateLinkCard(GameStepData& step);
    /// Pays a completed stage and moves on to the next; a looping link starts over.
    void ComopeleStep(GameStepData& step);
    void JudgeHand(GameStepData& step);
    void FlyLinkGold(int gold);
    void UpdateStepThreeCardReward(CardConfigType kind, int gold);
    static void EndLink();
    static void RecordLink(GameStepData& step);
    static void RestoreLink(const GameStepData& step);
    static void ShowLinkProgress();
    static void ReportLink(std::string_view result, int linkCount);
    static int GetLinkStepGold();
    static void InitLinkGoldNum();
    static void ShowThirdStage(bool isShow);
    static void RefreshLinkCard(bool isShowColor);
    static void ResetLinkCard();

    // game_logic_stock.cpp: draws and refills.
    void ShowCardAreaCallBack();
    void DrawCard();
    void RefreshHandForwardCard();
    static void RemainHandCardMove(bool isFallBack);
    static void EmptyStock();
    static int RefillPrice();
    static void InitShowAddFiveGold();
    void AddCardToHandAreaCallBack();
    void AddInterCardToHandAreaCallBack();
    GameStepData& RefillStock(bool isInter);
    /// Not while the desk is dealt, nor once the round is decided.
    void AddHandCardAnimationCompeleted() { isComplete = isStart; }
    static void UndoRefill(const GameStepData& step);

    // game_logic_wild.cpp
    void InitUniversalInfo();
    void AddOneUniversalCard();
    /// Prices the card in the slot, by item or by gold, and shows that.
    void UpdateUniversalNum();
    /// The gold price of the card in the slot. `isAdd` first counts that card among those that cost gold.
    int UpdateUniversalInfo(bool isAdd);
    bool CanAffordWild();
    void PlayWildCard();
    void ReturnWildCard(const RoundCard& card, const GameStepData& step);

    // game_logic_undo.cpp
    /// Begins the record of the next step, with the link as it stands.
    GameStepData& AddLinkStepDdata();
    static int UpdateFallBackInfo();
    static void InitFallBackInfo();
    void RefreshUndoItems() const;
    void FallBackCallBack();
    bool PayForUndo();
    void TakeBackEarnings(const GameStepData& step);
    void FallBackCard(const GameStepData& step);

    // game_logic_bomb.cpp: the gas bomb and bonus time.
    static bool CheckGasBomb();
    /// The card that stands for the bomb during one of its flights.
    static Card& BornBombCard();
    static void ShowGasBombCard();
    static RoundCard CheckDeskForwardHaveBomb();
    static void WillFlipBomb(const RoundCard& hidingCard);
    void EnterGasProcess();
    void AddBombProcess() const;
    void ReduceBombProcess() const;
    void EnterBombTime();
    static void KeepOnWaste(const CardBaseData& top);
    void bombAniCompeleted();
    void AddTimeProcess();
    void RemoveTimeProcess();
    void UpdateBombCardTypeTime(CardConfigType kind) const;
    void AddBombTime(int seconds);
    void EndBombTime();
    static void FlipAllCardsToBack();

    // game_logic_end.cpp: win, red rain and quit.
    void StopPlay();
    void BeginWin();
    /// Records the win with its Level Bonus, as one change, the moment the round is won. Gives whether it did.
    bool DecideWin(int stars);
    /// The stars of the round's score once the stock left has been scored.
    int WinStars();
    void ResultBondsGold();
    void AddBondsLines(std::string_view label);
    static int RemainHandCardGold();
    /// The Level Bonus of the stock left: none without a stock.
    static int WinBonus();
    void ResultHandCardAni();
    void PlayCardOneByOneAni();
    /// A card that has gone credits its gold at once.
    void MoveGold(const GameAniData& move);
    static void PlayCardAllAni();
    static void ScoreStockCard(int place);
    void HandCardAniCompeleted();
    void EnterRedRain(CardConfigType kind);
    void CloudClose();
    void CloudOpen();
    void ExitGame(const std::string& resultSource);
    void FillResult(GameResultData::GameResultType type, GameResultData::GameEnter from, int stars,
                    std::string_view source);

    // game_logic_guide.cpp: the tutorial's steps in a level.
    bool OfferGuide(GuideStep step, int levelId) const;
    static void FinishGuide(GuideStep step);
    void OfferLinkBarTip() const;
    void OfferRoyalFlushTip(const RoundCard& uncovered) const;
    void OfferUndoGuide() const;
    static void PointAtFirstPlay();
    void CheckBreakPoint();
    static void PointAtStock();
    void GiveFirstWildCard();

    /// Owns the round's handlers and timers.
    std::optional<engine::Object> round_;
    /// Gold that the result counts and the player has yet to get.
    int promisedGold_ = 0;
    /// Gold that the win has paid and the flying labels have yet to bring to the display.
    int unshownGold_ = 0;
    /// The step that an undo cannot take back: the deal, or the last one before bonus time.
    int firstStep_ = 0;
    /// The round is won or over; only its animations go on.
    bool isDecided_ = false;

    // In seconds: when the last desk and stock cards land, when play unlocks, and when a win's result shows.
    float deskTime = 0;
    float handTime = 0;
    float totalTime = 0;
    float resultHandTime = kResultDelay;

    bool isStart = false;     ///< Desk and wild cards may be played.
    bool isComplete = false;  ///< The stock may be drawn.
    bool isEnterRed = false;  ///< The red rain has been earned.
    bool isGasProcess = false;
    bool isBombTime = false;
    bool isEnterGasBomb = false;   ///< This round has had its bonus time.
    bool isFristAddWild = false;   ///< The card in the wild slot costs gold, and counts in `UniversalNum`.
    bool isSaveBreakPoint = true;  ///< The next stuck position is a new one.
    bool isQueueMove = false;
    int universalIndex = 0;
    std::deque<GameAniData> gameAnis;
    std::shared_ptr<GameResultData> gameResult;
    GameAnalyticsData gameAnalyticsData;
    engine::Handle<GameTimeProcess> timeProcess;
};
