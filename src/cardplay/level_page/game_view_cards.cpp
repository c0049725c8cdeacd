/*
 * Moves card widgets between the containers of the desk, the stock, the waste and the wild cards,
 * and empties those containers. Each method that adds a card gives it a new parent and then leaves
 * the motion to the card; only a return to the stock changes the parent on arrival. Positions are
 * relative to the parent, so the order of reparenting and reading or setting them matters
 * throughout.
 */
#include <algorithm>

#include "cardplay/card/card.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/level_page/page_parts.h"
#include "engine/widgets/image.h"

using namespace engine;

namespace {

constexpr Vec2 kDealerDeck{100, 500};  // On the screen.
constexpr Vec2 kStockEntry{0, -500};
constexpr Vec2 kWildEntry{200, -500};
constexpr float kSlideSeconds = 0.2f;
constexpr float kStockShadow = 0.35f;

void PutInStock(Card& card, Node& stock, Vec2 position) {
    card.rect->SetParent(stock);
    card.rect->SetPosition(position);
    card.rect->SetAngle(card.CardData->CardAngle);
    card.SetShadow(kStockShadow);
    card.cardBack->hit = true;  // The card does not answer, so the tap goes on to the stock's button.
}

// A handle that is not bound is skipped, so clearing is allowed before BindCardArea.
void Empty(const Handle<Node>& container) {
    if (container) container->DestroyChildren();
}

}  // namespace

void GameView::BindCardArea() {
    Bind(deskCardroot, "GameCardArea/DeskCardArea");
    Bind(layerBase, "GameCardArea/DeskCardArea/layerEle");
    Bind(handCardRoot, "GameCardArea/HandCardArea/HandCard");
    Bind(showHandCardRoot, "GameCardArea/HandCardArea/ShowHandCard");
    Bind(universalRoot, "GameCardArea/HandCardArea/Image/UniversalCard");
}

// Layers are made on demand and found again by name: the first card with LayerIndex 3 creates
// "layer3" and the later ones join it.
Node& GameView::LayerOf(const Card& card) {
    const std::string layerName = "layer" + std::to_string(card.CardData->LayerIndex);
    if (Node* layer = deskCardroot->Find(layerName)) return *layer;
    Node& layer = AddCopy(*layerBase, *deskCardroot);
    layer.SetName(layerName);
    return layer;
}

void GameView::AddCardToDeskOnView(Card& card, float deskTime, bool isLicense) {
    Node& layer = LayerOf(card);
    card.FinishMove();
    card.PlaceUnder(layer);
    card.DoMoveLicense(isLicense ? layer.ToLocal(kDealerDeck) : card.rect->Position(), deskTime);
}

void GameView::AddCardToHandOnView(Card& card, float handTime, bool isLicense) {
    if (isLicense) {
        PutInStock(card, *handCardRoot, kStockEntry);
        card.DoMoveHandMove(card.CardData->CardSourcePos, handTime);
        return;
    }
    // It stays in the waste's container until it arrives, to pass over the other cards.
    const Vec2 place = card.CardData->CardPosInHand;
    // The place is in the stock's coordinates, so it goes through world space into those of the
    // card's present parent. The callback holds the card by reference, which means the card has to
    // outlive the move.
    card.DoMoveHandMove(card.rect->Parent()->ToLocal(handCardRoot->ToWorld(place)), handTime,
                        [this, &card, place] { PutInStock(card, *handCardRoot, place); });
    card.DoHandFlipCard(true, kSlideSeconds);
}

void GameView::AddCardToShowHandOnView(Card& card) {
    const auto area = card.CardData->GetCardArea;
    if (area == CardBaseData::CardArea::HandArea) {
        card.FinishMove();
        // Read after the running move is finished and before PlaceUnder changes the parent, so it
        // is a place in the stock. AddCardToHandOnView uses it to bring the card back.
        card.CardData->CardPosInHand = card.rect->Position();
        // Takes back the setting from PutInStock, now that the card leaves the stock.
        card.cardBack->hit = false;
    }
    card.PlaceUnder(*showHandCardRoot);
    card.rect->SetAngle(0);
    card.SetShadow(1);
    if (area == CardBaseData::CardArea::DeskArea) {
        card.DoMoveDeskHand();
    } else {
        card.DoMoveShowHandMove(card.rect->Position(), kSlideSeconds);
    }
}

void GameView::AddCardToUniversalOnView(Card& card, float time, bool isLicense) {
    card.PlaceUnder(*universalRoot);
    card.rect->SetAngle(0);
    card.DoMoveUniversalMove(isLicense ? kWildEntry : card.rect->Position(), time, isLicense);
}

void GameView::ClearHandOnView() {
    Empty(handCardRoot);
}

void GameView::ClearShowHandRoot() {
    Empty(showHandCardRoot);
}

void GameView::ClearUniversal() {
    Empty(universalRoot);
}

void GameView::ClearDeskRoot() {
    if (!deskCardroot) return;
    for (Node* layer : deskCardroot->Children()) {
        // LayerOf copies layerBase for each new layer, so the template has to survive.
        if (layer != layerBase.Get()) layer->Destroy();
    }
}

// The template layerBase is counted too and must therefore stay without children. A desk without
// layers counts as empty.
bool GameView::NoCardInDesk() const {
    return std::ranges::all_of(deskCardroot->Children(), [](const Node* layer) { return layer->ChildCount() == 0; });
}
