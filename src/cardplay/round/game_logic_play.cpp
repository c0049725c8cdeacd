/*
 * Handles a tap on a desk card or a wild card, from the check whether it fits the waste to the
 * check whether the desk is cleared. A card that fits goes onto the waste first; then PlayDeskCard
 * uncovers what lay below, pays, moves the link on and takes the card off the desk. The step
 * logged on the way collects the gold, the score and the link.
 */
#include "cardplay/round/game_logic_parts.h"
#include "core/events/event_manager.h"

using namespace round_parts;

namespace {

/// How often the first level reports how far the player has come.
constexpr int kPlaysPerReport = 5;

}  // namespace

void GameLogic::CardAreaLinkCallBack(const RoundCard& card) {
    if (!isStart) return;
    if (card->Universal && !CanAffordWild()) return;
    // A card that does not fit stays where it is; the tap then only closes the wild card tutorial,
    // if that is open.
    if (!GameUtil::CheckCurCardWithShowHandCardIsLink(*card.data)) {
        FinishGuide(GuideStep::WildCard);
        return;
    }
    FinishGuide(GuideStep::PlayCard);
    // Lets CheckBreakPoint count again, as a real play has now been made.
    isSaveBreakPoint = true;
    // A second tap during the flight must not play the card twice.
    card.widget->SetCardClick(false);
    AddShowCardByDeskCard(card);
    if (card->Universal) {
        PlayWildCard();
    } else {
        PlayDeskCard(card);
    }
}

void GameLogic::AddShowCardByDeskCard(const RoundCard& card) {
    RefreshUndoItems();
    PutOnWaste(card);
}

void GameLogic::PutOnWaste(const RoundCard& card) {
    card->IsEnterHand = true;
    View().AddCardToShowHandOnView(*card.widget);
    CardMgr().AddCardToShowHand(card);
}

void GameLogic::PlayDeskCard(const RoundCard& card) {
    GameCardManager& cards = CardMgr();
    FlipBottomCard(card);
    Play(AudioType::SDelCard);
    // Raised before gold and score are worked out, so the third card of a run is paid with a
    // LinkCount of 3, not 2.
    ++cards.LinkCount;
    ++cards.AnalyticsLinkCount;
    ++cards.AnalyticsLinkCard;
    cards.AddCardToLink(card->ColorNum);

    GameStepData& step = AddLinkStepDdata();
    Earn(step, {.cardGold = PerLinkCardAddGold(card), .cardScore = GetLinkStepScore()});
    UpdateLinkCard(step);
    // UpdateLinkCard may have changed the stage and emptied the link, and the step has to hold the
    // state after that.
    RecordLink(step);

    // Reports on the 5th, 10th, 15th card and so on.
    if (LevelId() == kFirstLevel && cards.AnalyticsLinkCard % kPlaysPerReport == 0) {
        OrloFramework::Analytics::GameCardClickLevelOne(cards.AnalyticsLinkCard);
    }
    TaskColorCard(card);
    EventManager::Trigger(Event::CLEARHANDCARDPRO);
    cards.RemoveCardToDesk(card->LayerIndex, card);

    // Only valid after the removal above, or the last card would still count as lying on the desk.
    const bool isDeskCleared = View().NoCardInDesk() || !GameUtil::CheckDeskIsHaveCard();
    // UpdateLinkCard may have started the red rain during this very play. That win is already
    // recorded, so a cleared desk must not start a second one.
    if (isDeskCleared && !isEnterRed) {
        BeginWin();
    } else {
        CheckBreakPoint();
        AddBombProcess();
    }
}

int GameLogic::PerLinkCardAddGold(const RoundCard& card) {
    const int gold = DeskPlayGold(Rules(), CardMgr().LinkCount);
    AddPlayerGold(gold);
    GameUtil::CreateAniGoldOne(*View().gameUIArea, card.widget->GetNode(), gold);
    return gold;
}

float GameLogic::GetLinkStepScore() {
    return DeskPlayScore(Rules(), CardMgr().LinkCount);
}

// Each play advances two tasks, one for the suit and one for the colour; for hearts the suit task
// is clearRedSpade.
void GameLogic::TaskColorCard(const RoundCard& card) {
    const auto advance = [](TaskType suit, TaskType colour) {
        AdvanceTask(suit);
        AdvanceTask(colour);
    };
    using enum CardBaseData::CardColorType;
    switch (card->CardColor()) {
        case spades: return advance(TaskType::clearBlackSpade, TaskType::clearBlackCard);
        case hearts: return advance(TaskType::clearRedSpade, TaskType::clearRedCard);
        case clubs: return advance(TaskType::clearBlackGrass, TaskType::clearBlackCard);
        case diamonds: return advance(TaskType::clearRedPiece, TaskType::clearRedCard);
    }
}
