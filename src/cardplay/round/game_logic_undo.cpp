/*
 * Records moves as numbered steps and takes the latest one back, for an item or for gold.
 * AddLinkStepDdata raises GameStep and opens a record. FallBackCallBack copies the record at
 * GameStep, removes it, and then reverses what it holds: a refill by itself, or else the earnings,
 * the link area's length, the card and the link. FallBackNum counts the undos paid with gold and
 * so sets the next price.
 */
#include "cardplay/round/game_logic_parts.h"

using namespace round_parts;

// The caller may add to the returned record after the link is in it, as PlayWildCard does with the
// price.
GameStepData& GameLogic::AddLinkStepDdata() {
    GameCardManager& cards = CardMgr();
    cards.AddDataToStep(++cards.GameStep, {});
    GameStepData& step = *cards.GetStepDataByIndex(cards.GameStep);
    RecordLink(step);
    if (!isBombTime) View().ShowFallBackObj(true);
    return step;
}

int GameLogic::UpdateFallBackInfo() {
    // With prices of 100 and 200, a FallBackNum of 0 gives 100, and 1 or more gives 200.
    return PriceOfUse(Rules().fallBackCostCoin, CardMgr().FallBackNum);
}

void GameLogic::InitFallBackInfo() {
    const int items = PlayMgr().GetPlayerBackCard();
    View().RefreshFallBackNum(items > 0 ? items : UpdateFallBackInfo());
}

void GameLogic::RefreshUndoItems() const {
    if (PlayMgr().GetPlayerBackCard() > 0 && !isBombTime) InitFallBackInfo();
}

void GameLogic::FallBackCallBack() {
    GameCardManager& cards = CardMgr();
    // RestoreLink needs the record before the removed one, so a step at or below firstStep_ cannot
    // be undone.
    if (!isStart || isBombTime || cards.GameStep <= firstStep_) return;
    FinishGuide(GuideStep::Undo);
    ReportBoosterUse("failBack");
    if (!PayForUndo()) return;

    // A copy, because the record is removed on the next line and still read after that.
    const GameStepData step = *cards.GetStepDataByIndex(cards.GameStep);
    cards.RemoveStepByIndex(cards.GameStep--);
    if (step.StepAddFive) View().ResetAddFiveBtn();
    if (step.IsRefill()) return UndoRefill(step);

    TakeBackEarnings(step);
    if (step.StepAddLength) View().ReduceLinkAreaLength();
    if (step.StepReduceLength) View().AddLinkAreaLength();
    FallBackCard(step);
    RestoreLink(*cards.GetStepDataByIndex(cards.GameStep));
}

bool GameLogic::PayForUndo() {
    GamePlayManager& player = PlayMgr();
    if (player.GetPlayerBackCard() > 0) {
        player.Spend(PropItemType::BackCard, 1);
    } else {
        const int price = UpdateFallBackInfo();
        // Leaving here keeps the count and the step records as they were, so the caller can simply
        // stop.
        if (!HasGoldFor(price)) return false;
        PayForBooster("undo", price);
        ++CardMgr().FallBackNum;
    }
    InitFallBackInfo();
    ++gameAnalyticsData.FailBackNum;
    if (!player.GetPlayerUseFallBack()) player.SetPlayerUseFallBack();
    AdvanceTask(TaskType::useBack);
    return true;
}

void GameLogic::TakeBackEarnings(const GameStepData& step) {
    if (step.StepGoldNum() == 0 && step.StepScore() == 0) return;
    SettleGold();  // A stage's gold may still be on its way.
    AddPlayerGold(-step.StepGoldNum());
    BookEarnings(-step.StepEarnings);
}

void GameLogic::FallBackCard(const GameStepData& step) {
    GameCardManager& cards = CardMgr();
    const RoundCard card = cards.GetCardByShowHandPop();
    card->IsEnterHand = false;
    Play(AudioType::SFallBack);
    // The card still knows the area it was played from, and that decides where it goes back.
    switch (card->GetCardArea) {
        case CardBaseData::CardArea::UniversalArea: ReturnWildCard(card, step); break;
        case CardBaseData::CardArea::HandArea:
            --cards.HandMoveNum;
            RemainHandCardMove(true);
            card->IsBack = true;
            cards.AddCardToHand(card);
            View().AddCardToHandOnView(*card.widget, kReturnSeconds, false);
            break;
        case CardBaseData::CardArea::DeskArea:
            card.widget->SetCardClick(true);
            cards.AddCardToDesk(card->LayerIndex, card);
            View().AddCardToDeskOnView(*card.widget, kReturnSeconds, false);
            CheckBottomCardIsFlip(card);
            break;
    }
}
