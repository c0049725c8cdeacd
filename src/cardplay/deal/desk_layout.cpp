/*
 * Turns the text cells of a layout row into cards. `ReadCards` pairs each index with the position
 * at the same place in its list; `ReadDeskLayer` then adds layer, angles and covers by that same
 * place, while `ReadStock` needs only the first step. The lists of a row must therefore keep one
 * common order.
 */
#include "cardplay/deal/desk_layout.h"

#include <fmt/format.h>

#include "data/tables/cell_text.h"
#include "data/tables/level_rows.h"
#include "engine/core/strings.h"

namespace {

using Entries = std::vector<std::string_view>;

std::string_view EntryOf(const Entries& entries, std::size_t card, std::string_view what) {
    if (card >= entries.size()) throw cell::FormatError(fmt::format("card {} has no {}", card + 1, what));
    return entries[card];
}

std::vector<CardBaseData> ReadCards(std::string_view indexes, std::string_view positions, CardBaseData::CardArea area) {
    const Entries points = engine::Split(positions, '|');
    std::vector<CardBaseData> cards;
    for (int index : cell::ToInts(indexes)) {
        // `cards.size()` is the place of the card being read. The indexes decide how many cards
        // there are; positions beyond them are ignored.
        const Entries point = engine::Split(EntryOf(points, cards.size(), "position"), ',');
        if (point.size() < 2) throw cell::FormatError(fmt::format("card {} has half a position", cards.size() + 1));
        const glm::vec2 position(cell::ToFloat(point[0]), cell::ToFloat(point[1]));
        cards.push_back(
            {.IsBack = true, .CardPos = position, .CardSourcePos = position, .GetCardArea = area, .Index = index});
    }
    return cards;
}

void SplitMask(std::vector<CardBaseData>& cards, std::string_view mask, void (CardBaseData::*add)(int)) {
    // An empty or "null" mask adds no covers. Any other mask needs a list for every card, or
    // `EntryOf` throws.
    if (mask.empty() || mask == "null") return;
    const Entries lists = engine::Split(mask, '|');
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (int index : cell::ToInts(EntryOf(lists, i, "cover list"))) (cards[i].*add)(index);
    }
}

}  // namespace

std::vector<CardBaseData> ReadDeskLayer(const HeldraMapData& row, int layer) {
    auto cards = ReadCards(row.layer(layer), row.pos(layer), CardBaseData::CardArea::DeskArea);
    // Angles are single numbers, so a comma parts the cards here, while in the positions it parts
    // x from y.
    const Entries angles = engine::Split(row.rota(layer), ',');
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].LayerIndex = layer;
        cards[i].CardAngle = cell::ToFloat(EntryOf(angles, i, "angle"));
    }
    SplitMask(cards, row.fmask(layer), &CardBaseData::AddTopCard);
    SplitMask(cards, row.mask(layer), &CardBaseData::AddBottomCard);
    return cards;
}

std::vector<CardBaseData> ReadStock(std::string_view indexes, std::string_view positions) {
    return ReadCards(indexes, positions, CardBaseData::CardArea::HandArea);
}
