/*
 * Splits a reward text into items and then into numbers: "1,500|5,2" becomes 500 gold and two wild
 * cards. Numbers after the second are ignored, and the item id is not checked against the enum.
 */
#include "data/rewards/reward_text.h"

#include <fmt/format.h>

#include "data/tables/cell_text.h"
#include "engine/core/strings.h"

std::vector<PropItem> ParseItems(std::string_view text, char betweenItems, char insideItem) {
    std::vector<PropItem> items;
    if (text.empty()) return items;
    for (std::string_view part : engine::Split(text, betweenItems)) {
        const std::vector<int> numbers = cell::ToInts(part, insideItem);
        if (numbers.size() < 2) throw cell::FormatError(fmt::format("\"{}\" is not an item and a count", part));
        items.push_back({PropItemType{numbers[0]}, numbers[1]});
    }
    return items;
}
