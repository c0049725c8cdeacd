/*
 * Deals the desk and the stock, and turns desk cards over as plays uncover them or an undo covers
 * them. Desk cards are dealt with face 0, which means no face yet; a face is drawn when a card is
 * first uncovered and then kept. The deal methods add up start times in deskTime and handTime and
 * leave the wait for the whole deal in totalTime, so ClearAniTime has to come before a new deal.
 */
#include <fmt/format.h>

#include "cardplay/round/game_logic_parts.h"

using namespace round_parts;

namespace {

constexpr float kDeskCardInterval = 0.1f;
constexpr float kStockCardInterval = 0.05f;
/// What a deal waits for the stock, however large that is.
constexpr float kStockDealSeconds = 0.2f;
constexpr float kRevealDelay = 0.01f;
constexpr float kRevealDelayAfterBomb = 2.01f;

void TurnFaceUp(const RoundCard& card, float seconds) {
    card.widget->UpdateCardInfo(false, seconds);
    card.widget->SetCardClick(true);
}

}  // namespace

void GameLogic::ClearAniTime() {
    deskTime = handTime = totalTime = 0;
    // This starts at kResultDelay, not 0, because ResultHandCardAni adds the flying time of the
    // stock on top.
    resultHandTime = kResultDelay;
}

void GameLogic::CreateDeskAllCard() {
    for (const auto& [layer, layout] : CardMgr().GetAllDeskSourceCardDatas()) {
        for (const auto& data : layout) {
            // Bonus time deals the same records a second time.
            data->ColorNum = 0;
            data->IsBack = true;
            data->IsEnterHand = false;
            const RoundCard card = MakeCard(data);
            CardMgr().AddCardToDesk(layer, card);
            // Cards start 0.1 s apart: the third one lands with a delay of 0.3 s, and a desk of 20
            // gives a totalTime of 2 s.
            deskTime += kDeskCardInterval;
            View().AddCardToDeskOnView(*card.widget, deskTime, true);
        }
    }
    totalTime = deskTime;
}

void GameLogic::CreateHandAllCard() {
    EmptyStock();
    for (const auto& data : CardMgr().GetAllHandSourceCardDatas()) {
        const RoundCard card = MakeCard(data);
        CardMgr().AddCardToHand(card);
        handTime += kStockCardInterval;
        View().AddCardToHandOnView(*card.widget, handTime, true);
    }
    // Twenty stock cards are spread over 1 s, yet the deal waits only 0.2 s beyond the desk.
    totalTime = deskTime + kStockDealSeconds;
}

void GameLogic::AnimationCompeleted() {
    isComplete = isStart = true;
    RefreshDeskForwardCard();
    View().ShowSettingBtn(true);
    View().ShowShopBtn(true);
    CardMgr().AddDataToStep(0, {.StepLink = CardMgr().linkStep});
    OfferLinkBarTip();
}

void GameLogic::RefreshDeskForwardCard() {
    const RoundCard bombCard = CheckDeskForwardHaveBomb();
    // ReleaseBomb runs right here, while the delay is worked out. Its 2.01 s outlast the 1.5 s of
    // the bomb's jump and flight, so the other cards turn after it.
    After(TimerName::kBombProcessTime, bombCard ? ReleaseBomb(bombCard) : kRevealDelay, [this] {
        RevealUncoveredCards();
        OfferGuide(GuideStep::PlayCard, kFirstLevel);
        RefreshHandForwardCard();
    });
}

void GameLogic::RevealUncoveredCards() {
    Play(AudioType::SFlipForward);
    for (const RoundCard& card : CardMgr().GetDeskShowCards()) {
        const auto entry = CardMgr().GetCardByCardLib();
        // When the library gives nothing more, the remaining cards stay face down and take no
        // taps.
        if (!entry) break;
        card->ColorNum = entry->ColorNum;
        card->IsBack = false;
        TurnFaceUp(card, kTurnSeconds);
    }
}

float GameLogic::ReleaseBomb(const RoundCard& card) {
    if (card->CardProp != CardBaseData::CardPropType::bomb) return kRevealDelay;
    // Clearing the mark first means a second call for this card gets the short delay and releases
    // no second bomb.
    card->CardProp = CardBaseData::CardPropType::None;
    card.widget->UpdateCardBack();
    WillFlipBomb(card);
    return kRevealDelayAfterBomb;
}

void GameLogic::FlipBottomCard(const RoundCard& played) {
    for (const RoundCard& card : CardMgr().CardsUnder(*played.data)) {
        if (GameUtil::CheckTopIsCard(*card.data)) continue;
        // A face other than 0 was given earlier, before an undo or in bonus time, and must not
        // change.
        if (card->ColorNum == 0) {
            const auto entry = CardMgr().GetCardByCardLib();
            card->ColorNum = entry ? entry->ColorNum : kFallbackFace;
        }
        card->IsBack = false;
        if (isBombTime) {
            card.widget->SetCardClick(true);
        } else {
            // Each card gets its own timer name, as one play may uncover several. The dash keeps
            // layer 1, index 12 apart from layer 11, index 2.
            const auto timer = fmt::format("{}{}-{}", TimerName::kBombProcessTime, card->LayerIndex, card->Index);
            After(timer, ReleaseBomb(card), [card] {
                // An undo may have covered it again.
                if (!card->IsBack) TurnFaceUp(card, kQuickTurnSeconds);
            });
        }
        OfferRoyalFlushTip(card);
    }
}

void GameLogic::CheckBottomCardIsFlip(const RoundCard& returned) {
    for (const RoundCard& card : CardMgr().CardsUnder(*returned.data)) {
        if (!card->IsBack) TurnFaceDown(card, kQuickTurnSeconds);
    }
}

void GameLogic::TurnFaceDown(const RoundCard& card, float seconds) {
    // The delayed turn in FlipBottomCard checks this flag, so a card covered again in the meantime
    // stays down.
    card->IsBack = true;
    card.widget->SetCardClick(false);
    card.widget->DoFlipCard(true, seconds);
}
