/*
 * Plays the betting rounds of GameKingView. GuestOpr takes a bet, spends the stake, lets GuestCard
 * decide the round and turn a card, and hands a win to Win. The pot lives in reduceGold: a win
 * replaces it, and the next stake is computed from it. It is paid through PayPot, reached from
 * TakePot or PayJackpot, and CloseGetReward then returns the view to its starting stake.
 */
#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/dialogs/game_common_view.h"
#include "features/reward/game_get_reward_view.h"
#include "features/shop/game_shop_view.h"
#include "map/pk/game_king_view.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;

void GameKingView::OnClickBet() {
    // An empty list would make the modulo below divide by zero. With three multipliers, index 2 is
    // followed by 0.
    if (mulList.empty()) return;
    mulIndex = selectedIndex_ = (mulIndex + 1) % static_cast<int>(mulList.size());
    curMul = mulList[mulIndex];
    ShowStake();
}

void GameKingView::ResetMultiplier() {
    mulIndex = selectedIndex_ = 0;
    curMul = 1;
}

void GameKingView::ShowStake() {
    Get<Text>("BackGround/CenterArea/betBtn/mulNum").SetText("X" + std::to_string(curMul));
    Get<Text>("BackGround/TopArea/showGoldPart/putGold").SetText(std::to_string(pk::Stake(reduceGold, curMul)) + " X?");
}

void GameKingView::GuestOpr(mulType kind) {
    GamePlayManager& play = PlayMgr();
    // Both refusals come before the save, so a refused bet costs neither gold nor a round.
    if (play.GetKingPkData().PlayNum >= curKingDataConfig.totalNum) {
        PageMgr::ShowPage<GameCommonView>(CommonInfo{.CommonContent = "Not Play Number"});
        return;
    }
    const int stake = pk::Stake(reduceGold, curMul);
    if (play.GetPlayerGoldNum() < stake) {
        // Steps back so that the next OnClickBet lands on the selected multiplier again: with
        // selectedIndex_ 2, mulIndex becomes 1 and the click computes 2. With 0 it is -1 until
        // that click, so it must not index mulList before then.
        mulIndex = selectedIndex_ - 1;
        PageMgr::ShowPage<GameShopView>();
        return;
    }

    curMulType = kind;
    const float payout = GetCurMul();
    // The stake, the tally of the day and a jackpot are one change.
    std::optional<GamePropItemData> jackpot;
    play.SaveTogether([&](const Change& change) {
        play.Spend(PropItemType::Gold, stake);
        UpdateGold();
        if (std::ssize(allCards) > winMax) DisappearCards();
        GuestCard(change);
        if (guestWin) {
            jackpot = Win(change, pk::Pot(stake, payout));
        } else {
            SetLoseGold(SaturatingAdd(loseGold, stake));
        }
    });
    if (jackpot) ShowPot(std::move(*jackpot));
    ShowStake();
}

// The result is rolled from WinMul as it stood before this round's payout is reported, and the
// card is then drawn to fit the result.
void GameKingView::GuestCard(const Change& change) {
    PlayMgr().SetKingPkPlay(change, 1);
    guestWin = GetResult();
    const int face = pk::DrawNextCard(GameUtil::Random(), curMulType, RankOf(curCardValue), guestWin);
    TipMgr::GetInstance().ShowTips(guestWin ? "Win !!!" : "Fail !!!");
    if (guestWin) {
        PlayMgr().SetKingPkWin(change, GetCurMul());
        takeBtn_->interactable = true;
    }
    ShowCard(face);
}

bool GameKingView::GetResult() const {
    return pk::RollWin(GameUtil::Random(), pk::WinPercent(curKingDataConfig, PlayMgr().GetKingPkData().WinMul));
}

const HeldraKingGuestConfig& GameKingView::ShownOdds() const {
    const HeldraKingGuestConfig* odds = LevelMgr().GetKingGuestConfig(RankOf(curCardValue));
    if (!odds) throw std::runtime_error("no PK odds for the card " + std::to_string(curCardValue));
    return *odds;
}

std::optional<GamePropItemData> GameKingView::Win(const Change& change, int pot) {
    // Must come before PayJackpot, which pays reduceGold out through PayPot.
    reduceGold = pot;
    PlayMgr().SetKingWinGold(change, pot);
    std::optional<GamePropItemData> jackpot;
    // A lost round does not touch curWinNum, so the wins need not follow each other.
    if (++curWinNum >= winMax) jackpot = PayJackpot(change);
    UpdateWinProcess();
    ResetMultiplier();
    return jackpot;
}

void GameKingView::SetLoseGold(int gold) {
    loseGold = gold;
    Get<Text>("RankArea/loseText").SetText(std::to_string(loseGold));
}

void GameKingView::UpdateWinProcess() {
    for (int win = 1; win <= winMax; ++win) {
        const Node& lamp = At("BackGround/TopArea/rewardProessPart/processItem" + std::to_string(win));
        lamp.At("light").SetActive(curWinNum >= win);
        lamp.At("dark").SetActive(curWinNum < win);
    }
}

GamePropItemData GameKingView::PayJackpot(const Change& change) {
    // Stays active until CloseGetReward switches it off.
    At("noClick").SetActive(true);
    const auto [least, most] = jackpot_.value().JPDropPro;
    // With 5000 lost and a draw of 30, the jackpot is 1500.
    const int jackpot = pk::Jackpot(loseGold, GameUtil::Draw(least, most));
    PlayMgr().SetKingWinGold(change, jackpot);
    return PayPot(change, {.rewardFrom = RewardFromType::KingJackpot, .propItemList = {{PropItemType::Gold, jackpot}}});
}

void GameKingView::TakePot(GamePropItemData reward) {
    if (PlayMgr().SaveTogether([&](const Change& change) { reward = PayPot(change, std::move(reward)); })) {
        ShowPot(std::move(reward));
    }
}

GamePropItemData GameKingView::PayPot(const Change& change, GamePropItemData reward) const {
    reward.SetItem({PropItemType::Gold, reduceGold});
    PlayMgr().AddReward(change, reward);
    return reward;
}

void GameKingView::ShowPot(GamePropItemData reward) {
    PageMgr::ShowPage<GameGetRewardView>(std::move(reward));
    DisappearCards();
}

void GameKingView::CloseGetReward(RewardFromType from) {
    UpdateGold();
    At("noClick").SetActive(false);
    // Closing a reward from another source only refreshes the gold and clears noClick; the run
    // goes on.
    if (from != RewardFromType::KingTake && from != RewardFromType::KingJackpot) return;

    takeBtn_->interactable = false;
    guestWin = false;
    curMulType = mulType::none;
    curWinNum = 0;
    // The fields are reset before ShowStake and UpdateWinProcess, which draw from them.
    reduceGold = baseGold;
    ResetMultiplier();
    ShowStake();
    UpdateWinProcess();
    SetLoseGold(0);
    StartBornCard();
}
