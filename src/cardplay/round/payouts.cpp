/*
 * Works out gold, scores and prices from a level's rule row, without touching any state. Gold goes
 * through 64-bit sums and is held within the range of int, so extreme table values end at the
 * limit instead of wrapping round. Scores stay floats and keep their fractions.
 */
#include "cardplay/round/payouts.h"

#include <algorithm>
#include <array>

#include "data/tables/cell_text.h"
#include "data/tables/level_rows.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"

namespace {

int GoldWithGrowth(int base, float growth) {
    constexpr float kBeyondInt = 1e10f;
    // The clamp comes before the cast because turning a float beyond the 64-bit range into an
    // integer is undefined. Its bound is still far outside int, so such a growth ends at int's
    // limit. The growth alone is cut: 10 with 7.5 gives 17, and 10 with -7.5 gives 3.
    return SaturateToInt(base + static_cast<std::int64_t>(std::clamp(growth, -kBeyondInt, kBeyondInt)));
}

int ByKind(const std::array<int, 5>& values, CardConfigType kind) {
    // Kinds count from 1 in the order of the callers' lists, so a new kind must take the same
    // place in both. A value outside the list pays 0.
    const int index = static_cast<int>(kind) - 1;
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

}  // namespace

int DeskPlayGold(const HeldraGameConfig& rules, int linkCount) {
    // Multiplied in 64 bits, since the product of two ints could overflow before it becomes a
    // float.
    const auto linked = static_cast<float>(std::int64_t{rules.perLinkCard} * linkCount);
    return GoldWithGrowth(rules.perLinkCard, rules.linkCardOff * linked);
}

float DeskPlayScore(const HeldraGameConfig& rules, int linkCount) {
    return rules.baseScore + rules.addOff * linkCount * rules.baseScore;
}

int LinkStepGold(const HeldraGameConfig& rules, LinkStep step) {
    switch (step) {
        case LinkStep::one: return rules.linkStep1;
        case LinkStep::two: return rules.linkStep2;
        // The third stage pays from the same field as the last kind in PokerHandGold.
        case LinkStep::three: return rules.lianpai;
    }
    return 0;
}

int PokerHandGold(const HeldraGameConfig& rules, CardConfigType kind) {
    return ByKind({rules.huangjia, rules.tonghua, rules.shunzi, rules.hulu, rules.lianpai}, kind);
}

float PokerHandScore(const HeldraGameConfig& rules, CardConfigType kind) {
    return ByKind({rules.hjScore, rules.thScore, rules.szScore, rules.hlScore, rules.lpScore}, kind);
}

int StockCardGold(const HeldraGameConfig& rules, int place) {
    // With handReGold 20 and handReGoldOff 0.5, place 0 gives 20 and place 3 gives 20 + 30 = 50.
    return GoldWithGrowth(rules.handReGold, rules.handReGoldOff * rules.handReGold * place);
}

float StockCardScore(const HeldraGameConfig& rules, int place) {
    return rules.cardScore + rules.handCardOff * rules.cardScore * place;
}

int StockBonus(const HeldraGameConfig& rules, int cardCount) {
    int gold = 0;
    // Each card is cut to whole gold before it is added. With the numbers above, three cards give
    // 20 + 30 + 40 = 90.
    for (int place = 0; place < cardCount; ++place) gold = SaturatingAdd(gold, StockCardGold(rules, place));
    return gold;
}

int PriceOfUse(std::string_view prices, int use) {
    const std::vector<int> list = cell::ToInts(prices);
    if (list.empty()) throw cell::FormatError("a price list is empty");
    // With prices 100, 200 and 300, use 1 costs 200 and use 7 costs 300.
    return list[std::min<std::size_t>(use, list.size() - 1)];
}

int AddFivePrice(const HeldraGameConfig& rules, int paidRefills) {
    // Text that cannot be read as a bool keeps the price flat. If it rises, a base of 100 with
    // gains of 50 costs 200 after two paid refills.
    const bool rises = engine::ParseBool(rules.addFiveIsGains).value_or(false);
    return SaturateToInt(rules.addFiveGold + (rises ? std::int64_t{paidRefills} * rules.addFiveGains : 0));
}
