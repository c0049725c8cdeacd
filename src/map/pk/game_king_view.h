#pragma once

#include <optional>
#include <vector>

#include "data/rewards/game_prop_item_data.h"
#include "data/tables/feature_rows.h"
#include "map/pk/pk_rules.h"
#include "map/pk/pk_standings.h"
#include "ui/ui_page.h"

class Change;

class Card;
namespace pk {
struct BetButton;
}

/// The PK mode: bets on the next card. No page data.
/// A win becomes the pot, which is the next stake's base until it is taken; the seventh win adds the jackpot.
class GameKingView : public UIPage {
public:
    using mulType = pk::Bet;

    static constexpr int winMax = 7;

    GameKingView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Update(float deltaTime) override;
    void Active() override;

private:
    /// Throws when the table lacks it.
    static const std::string& Constant(ConstConfigId id);

    void InitData();
    void InitKingData();
    void ShowFunc();
    void ShowBet(const pk::BetButton& bet, bool open);
    void InitMulList();
    void UpdateGold();
    void OnClickClose();
    void QuitCallBack();
    static void ReturnToIsland();

    // The round: game_king_view_round.cpp.
    void OnClickBet();
    void ResetMultiplier();
    void ShowStake();
    void GuestOpr(mulType kind);
    void GuestCard(const Change& change);
    bool GetResult() const;
    const HeldraKingGuestConfig& ShownOdds() const;
    float GetCurMul() const { return pk::Payout(curMulType, ShownOdds()); }
    /// Gives the jackpot that the win paid, if it did.
    std::optional<GamePropItemData> Win(const Change& change, int pot);
    void SetLoseGold(int gold);
    void UpdateWinProcess();
    GamePropItemData PayJackpot(const Change& change);
    void OnClickTake() { TakePot({.rewardFrom = RewardFromType::KingTake, .propItemList = {}}); }
    /// Pays the reward with the pot added, in a change of its own, and shows it.
    void TakePot(GamePropItemData reward);
    /// Adds the pot to the reward and pays it.
    GamePropItemData PayPot(const Change& change, GamePropItemData reward) const;
    void ShowPot(GamePropItemData reward);
    void CloseGetReward(RewardFromType from);

    // The card row: game_king_view_cards.cpp.
    void StartBornCard() { ShowCard(GetCardValue()); }
    int GetCardValue() const;
    void ShowCard(int face);
    void UpdateBigSmallMul();
    void CreateCard();
    void DisappearCards();

    // The pool and the leaderboard: game_king_view_standings.cpp.
    void KingJPData();
    void UPdateSaveGold();
    void ShowSaveGold();
    void KingRobateData();
    void RefreshRobateTime(float deltaTime);
    void UpdateRank();
    void ClearRobate();
    void AddRobateData();

    HeldraKingDataConfig curKingDataConfig;
    std::vector<int> mulList;
    int curMul = 1;
    int selectedIndex_ = 0;  ///< Of `curMul`.
    int mulIndex = 0;        ///< The multiplier button selects the entry after this one.
    int baseGold = 0;
    int reduceGold = 0;  ///< The stake before the multiplier: `baseGold`, or after a win the pot.
    mulType curMulType = mulType::none;
    bool guestWin = false;
    int curWinNum = 0;
    int loseGold = 0;
    int curCardValue = 0;
    std::vector<engine::Handle<Card>> allCards;
    engine::Handle<engine::Button> takeBtn_;

    std::optional<pk::JackpotSettings> jackpot_;
    pk::SecondsClock poolClock_;
    int robateBase = 0;
    int updateRobateTime = 0;  ///< Seconds.
    pk::SecondsClock rankClock_;
    std::vector<pk::RobateData> robateList;
};
