/*
 * Deals the PK page's row of cards and clears it again. ShowCard stores the face first, because
 * both the payout texts and the new card are made from it. The number of cards in allCards decides
 * where the next one goes, until DisappearCards empties the list.
 */
#include "cardplay/card/card.h"
#include "data/util/game_util.h"
#include "engine/core/strings.h"
#include "engine/widgets/text.h"
#include "map/pk/bet_buttons.h"
#include "map/pk/game_king_view.h"

using namespace engine;

namespace {

/// Cards come from the row's left end, and fill it from the right.
constexpr Vec2 startPos{-539, 0};
constexpr Vec2 endPos{518, 0};
constexpr float cardDic = 151;
constexpr float kCardScale = 0.9f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kHalfFlipSeconds = 0.1f;

}  // namespace

int GameKingView::GetCardValue() const {
    return pk::DrawFirstCard(GameUtil::Random(), curKingDataConfig.startCard);
}

void GameKingView::ShowCard(int face) {
    curCardValue = face;
    UpdateBigSmallMul();
    CreateCard();
}

void GameKingView::UpdateBigSmallMul() {
    const Node& bets = At("BackGround/BottomArea");
    for (const pk::BetButton& bet : pk::kBetButtons) {
        if (!bet.odds.empty()) bets.Get<Text>(bet.odds).SetText("X" + FloatText(pk::Payout(bet.kind, ShownOdds())));
    }
}

void GameKingView::CreateCard() {
    const auto model = GameUtil::CreateCardBaseData(curCardValue, CardBaseData::CardArea::DeskArea, true);
    model->CardProp = CardBaseData::CardPropType::king;
    model->IsCommonGame = false;
    // The first card goes to x 518, the second to 367, the third to 216. An eighth would land on
    // -539, the very point where cards come in.
    model->CardSourcePos = endPos - Vec2(cardDic * static_cast<float>(allCards.size()), 0);

    Card& card = GameUtil::CreateCard(model);
    card.rect->SetParent(At("BackGround/CenterArea/createCardArea"));
    card.rect->SetScale(kCardScale);
    // The flip is started by the end of the move, so a card turns only once it is in its place.
    card.DoMoveLicense(startPos, kMoveSeconds, [&card] { card.DoFlipScaleCard(false, kCardScale, kHalfFlipSeconds); });
    allCards.emplace_back(card);
}

void GameKingView::DisappearCards() {
    for (const Handle<Card>& card : allCards) {
        // The move ends at CardSourcePos, so this sends all the cards to the right end, whatever
        // their places.
        card->CardData->CardSourcePos = endPos;
        card->DoMoveLicense(card->rect->Position(), kMoveSeconds, [card] { card->rect->Destroy(); });
    }
    // Emptied while the cards are still sliding, so that the next one starts a new row at the
    // right. Each callback has its own copy of the handle and does not need the list.
    allCards.clear();
}
