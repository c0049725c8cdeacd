/*
 * Handles draws from the stock and the refills once it is empty. A draw breaks the link, turns the
 * next card onto the waste and logs a step. A refill deals new cards, blocks draws until they have
 * landed and notes in its step how it was paid, which UndoRefill reads to give back the same
 * thing.
 */
#include "cardplay/round/game_logic_parts.h"

using namespace round_parts;

void GameLogic::ShowCardAreaCallBack() {
    if (!isComplete) return;
    Play(AudioType::SFlipCard);
    FinishGuide(GuideStep::DrawCard);
    if (!CardMgr().handList.empty()) DrawCard();
    // Tested again after the draw, so taking the last card offers the refill with the same tap.
    if (CardMgr().handList.empty()) {
        if (GameStepData* step = CardMgr().GetStepDataByIndex(CardMgr().GameStep)) step->StepAddFive = true;
        Play(AudioType::SApearFive);
        View().AddCardButtonAni(RefillPrice());
    }
}

void GameLogic::DrawCard() {
    RefreshUndoItems();
    // Asked before the new card covers the waste, since it is the old top that the player could
    // have played on.
    const bool missedPlay = GameUtil::FindDeskLinkHand(true);
    EndLink();
    ReduceBombProcess();
    GameUtil::AddProbability();
    RefreshHandForwardCard();
    AddLinkStepDdata();
    // Draws in bonus time are not counted as missed plays.
    if (missedPlay && !isBombTime) {
        ++gameAnalyticsData.Pass;
        OfferUndoGuide();
    }
}

void GameLogic::RefreshHandForwardCard() {
    GameCardManager& cards = CardMgr();
    const RoundCard card = cards.GetCardByHandCard();
    if (!card) return;

    // A card that an undo has put back keeps its face.
    if (card->ColorNum == 0) {
        const int scripted = cards.GetControlCards();
        // A scripted card goes first; -1 means there is none, and the face is then picked by
        // GetHandCardData.
        card->ColorNum = scripted != -1 ? scripted : GameUtil::GetHandCardData(cards.IsExtra).ColorNum;
    }
    card->IsBack = false;
    PutOnWaste(card);
    card.widget->UpdateCardInfo(true, kTurnSeconds);
    ++cards.HandMoveNum;
    // Follows PutOnWaste because it has to look for plays on the new waste top.
    CheckBreakPoint();
    PointAtFirstPlay();
    RemainHandCardMove(false);
}

void GameLogic::RemainHandCardMove(bool isFallBack) {
    for (const RoundCard& card : CardMgr().handList) {
        card.widget->DoRemainHandCardMove(isFallBack ? -kStockSpacing : kStockSpacing);
    }
}

void GameLogic::EmptyStock() {
    CardMgr().handList.clear();
    View().ClearHandOnView();
}

int GameLogic::RefillPrice() {
    return AddFivePrice(Rules(), CardMgr().AddFiveNum);
}

void GameLogic::InitShowAddFiveGold() {
    View().UpdateAddFiveGoldOnView(RefillPrice());
}

void GameLogic::AddCardToHandAreaCallBack() {
    const bool hasItem = PlayMgr().GetPlayerAddFive() > 0;
    // An item in hand is used before gold and makes the price 0. With neither, the button shows
    // the price again and nothing is dealt.
    const int price = hasItem ? 0 : RefillPrice();
    const bool canPay = HasGoldFor(price);
    if (hasItem) {
        PlayMgr().Spend(PropItemType::AddFive, 1);
    } else if (canPay) {
        // The price was read before this, so the first refill costs the price for a count of 0 and
        // the next one that for 1.
        ++CardMgr().AddFiveNum;
        PayForBooster("addfive", price);
    } else {
        View().AddCardButtonAni(price);
    }
    ReportBoosterUse("addFive");
    if (!canPay) return;

    AdvanceTask(TaskType::useAddFive);
    ++gameAnalyticsData.AddFiveNum;
    GameStepData& step = RefillStock(false);
    step.StepClickAddFive = true;
    // The price stays unset when an item paid, which tells UndoRefill to return an item instead of
    // gold.
    if (!hasItem) step.StepPrice = price;
}

void GameLogic::AddInterCardToHandAreaCallBack() {
    RefillStock(true).StepClickAddInter = true;
}

GameStepData& GameLogic::RefillStock(bool isInter) {
    Play(AudioType::SUseFive);
    CardMgr().HandMoveNum = 0;
    CardMgr().IsExtra = true;
    LevelMgr().InitExtraHandCards(PlayMgr().selectMapId, LevelId(), isInter);
    ClearAniTime();
    CreateHandAllCard();
    // No draw may happen until AddHandCardAnimationCompeleted runs. As ClearAniTime set deskTime
    // to 0, that is 0.2 s later.
    isComplete = false;
    After(TimerName::kAddHandCard, totalTime, [this] { AddHandCardAnimationCompeleted(); });
    return AddLinkStepDdata();
}

void GameLogic::UndoRefill(const GameStepData& step) {
    EmptyStock();
    // A refill from AddInterCardToHandAreaCallBack cost nothing here, so only its cards are taken
    // back.
    if (!step.StepClickAddFive) return;
    if (step.StepPrice) {
        // Lowered before RefillPrice is read below, so the button shows the price that was just
        // refunded.
        --CardMgr().AddFiveNum;
        AddPlayerGold(*step.StepPrice);
    } else {
        PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerAddFive(change, 1); });
    }
    View().AddCardButtonAni(RefillPrice());
}
