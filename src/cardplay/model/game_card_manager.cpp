/*
 * Holds a round's piles, link queue, undo steps and tallies, and answers questions about them. A
 * desk card is found by its layer and its Index: IsCovered follows topCardList one layer up, and
 * CardsUnder follows bottomCardList one layer down. Card lookups return copies that share the
 * card's model, so a result outlasts changes to the pile, and changes made through it are seen
 * wherever that model is held. The library and the scripted faces are taken from the front, in the
 * order they were added, while Pop takes from the back.
 */
#include "cardplay/model/game_card_manager.h"

#include <algorithm>

#include "data/util/saturating.h"

namespace {

RoundCard FindCard(const GameCardManager::Pile& pile, auto matches) {
    const auto found = std::ranges::find_if(pile, matches);
    return found == pile.end() ? RoundCard{} : *found;
}

template <class T>
std::optional<T> TakeFront(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    // The value is moved out first, because pop_front destroys the element that front() refers to.
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

void GameCardManager::Clear() {
    sourceDeskCardDataList.clear();
    sourcehandCardDataList.clear();
    cardLibs.clear();
    controlCards.clear();
    deskCardList.clear();
    handList.clear();
    showHandList.clear();
    universalList.clear();
    redHandList.clear();
    linkCardList.clear();
    stepDataList.clear();
    bombCards.clear();

    LinkCount = AnalyticsLinkCount = AnalyticsLinkCard = 0;
    IsExtra = IsControlCard = false;
    StartNum = BondsGold = ResultCardTypeGold = ResultDelCardGold = ResultLinkGold = 0;
    GameScore = ResultDelCardScore = ResultCardTypeScore = ResultLinkScore = 0;
    GameStep = AddFiveNum = FallBackNum = UniversalNum = HandMoveNum = 0;
}

// Negated earnings reverse an earlier call, as long as no sum was clamped in between. With
// cardGold 30 and linkGold 100, BondsGold rises by 130 while the two result tallies rise by 30 and
// 100.
void GameCardManager::AddEarnings(const Earnings& earned) {
    ResultDelCardGold = SaturatingAdd(ResultDelCardGold, earned.cardGold);
    ResultLinkGold = SaturatingAdd(ResultLinkGold, earned.linkGold);
    ResultCardTypeGold = SaturatingAdd(ResultCardTypeGold, earned.handGold);
    BondsGold = SaturatingAdd(BondsGold, earned.Gold());
    ResultLinkScore += earned.cardScore;
    ResultCardTypeScore += earned.handScore;
}

void GameCardManager::AddSourceCardDataToDesk(int layer, const CardBaseData& cardData) {
    sourceDeskCardDataList[layer].push_back(std::make_shared<CardBaseData>(cardData));
}

void GameCardManager::AddSourceCardDataToHand(int index, const CardBaseData& cardData) {
    const auto earlier = std::ranges::find(sourcehandCardDataList, index, &CardBaseData::Index);
    // A new index gets a null slot at the end, which the next line fills; a known index keeps its
    // place in the dealing order.
    auto& record = earlier == sourcehandCardDataList.end() ? sourcehandCardDataList.emplace_back() : *earlier;
    record = std::make_shared<CardBaseData>(cardData);
}

void GameCardManager::RemoveCardToDesk(int layer, const RoundCard& card) {
    if (const auto found = deskCardList.find(layer); found != deskCardList.end()) {
        // Compares model pointers, not faces, so another card of the same rank stays on the layer.
        std::erase_if(found->second, [&](const RoundCard& other) { return other.data == card.data; });
    }
}

GameCardManager::Pile GameCardManager::DeskCards() const {
    Pile all;
    for (const auto& [layer, cards] : deskCardList) all.insert(all.end(), cards.begin(), cards.end());
    return all;
}

GameCardManager::Pile GameCardManager::GetDeskardsByIndex(int layer) const {
    return deskCardList.contains(layer) ? deskCardList.at(layer) : Pile{};
}

RoundCard GameCardManager::GetCardByLayerIndexAndIndex(int layer, int index) const {
    if (!deskCardList.contains(layer)) return {};
    return FindCard(deskCardList.at(layer), [&](const RoundCard& card) { return card->Index == index; });
}

GameCardManager::Pile GameCardManager::GetCardsByDeskForward() const {
    return deskCardList.empty() ? Pile{} : deskCardList.rbegin()->second;
}

RoundCard GameCardManager::GetCardByDeskForwardOfValue(int cardValue) const {
    return FindCard(GetCardsByDeskForward(),
                    [&](const RoundCard& card) { return AreNeighbours(card->ColorNum, cardValue); });
}

bool GameCardManager::IsCovered(const CardBaseData& card) const {
    // A card on layer 2 with topCardList {5, 6} is covered while 5 or 6 is still on layer 3. One
    // that has left is not found, and one with IsEnterHand set no longer counts although it is
    // still in the pile.
    return std::ranges::any_of(card.topCardList, [&](int index) {
        const RoundCard above = GetCardByLayerIndexAndIndex(card.LayerIndex + 1, index);
        return above && !above->IsEnterHand;
    });
}

GameCardManager::Pile GameCardManager::GetDeskShowCards() const {
    Pile cards = DeskCards();
    // IsCovered reads deskCardList and not this copy, so erasing here cannot change the answer for
    // the cards that follow.
    std::erase_if(cards, [this](const RoundCard& card) { return IsCovered(*card.data); });
    return cards;
}

GameCardManager::Pile GameCardManager::CardsUnder(const CardBaseData& card) const {
    Pile cards;
    for (int index : card.bottomCardList) {
        if (RoundCard below = GetCardByLayerIndexAndIndex(card.LayerIndex - 1, index)) cards.push_back(below);
    }
    return cards;
}

GameStepData* GameCardManager::GetStepDataByIndex(int index) {
    // The pointer leads into the map: adding other steps leaves it valid, removing this one does
    // not.
    return stepDataList.contains(index) ? &stepDataList.at(index) : nullptr;
}

int GameCardManager::GetCardNumByCardType(int cardType) const {
    // Looks before reading, since operator[] would add an entry for a kind that was only asked
    // about.
    return bombCards.contains(cardType) ? bombCards.at(cardType) : 0;
}

std::optional<CardBaseData> GameCardManager::GetCardByCardLib() {
    return TakeFront(cardLibs);
}

int GameCardManager::GetControlCards() {
    return TakeFront(controlCards).value_or(-1);
}

RoundCard GameCardManager::Pop(Pile& pile) {
    RoundCard top = Top(pile);
    if (top) pile.pop_back();
    return top;
}
