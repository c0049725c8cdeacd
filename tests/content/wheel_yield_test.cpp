/*
 * Bounds the gold that a day of free wheel spins can bring. MostTicketsADay adds up the tickets,
 * GoldOfASpin gives the mean gold of one spin on an island's wheel, and the test holds their
 * product against ten won levels, island by island. Tickets are a double because the replay part
 * is a mean.
 */
#include <algorithm>

#include "content/content_test.h"
#include "engine/core/strings.h"
#include "features/wheel/wheel_prizes.h"

namespace {

int Tickets(const std::vector<PropItem>& items) {
    int tickets = 0;
    for (const PropItem& item : items) tickets += item.ItemId == PropItemType::FreeLuckCard ? item.ItemNum : 0;
    return tickets;
}

class WheelYield : public Content {
protected:
    /// The most wheel tickets that one day can bring: every task, the best sign-in, and a ticket on every replay won.
    static double MostTicketsADay();
};

double WheelYield::MostTicketsADay() {
    constexpr int kAttemptsADay = 30;
    double tickets = 0;
    for (const auto& task : Tables().GetTaskList()) tickets += Tickets(ParseItems(task.taskReward));
    // Tasks add up, but sign-ins do not: just the single best entry over all rows counts.
    int bestSignIn = 0;
    for (const auto& sign : Tables().GetSevenSignList()) {
        for (std::string_view day : engine::Split(sign.rewardDes, '|')) {
            bestSignIn = std::max(bestSignIn, Tickets(ParseItems(day, '&')));
        }
    }
    double bestReplay = 0;
    for (const auto& rules : Tables().GetGameConfigList(kAllIslands)) {
        const std::vector<int> percents = cell::ToInts(rules.itemRan, '|');
        const std::vector<PropItem> items = ParseItems(rules.itemInfo);
        // Percents and items pair up by position, and the shorter list sets the end.
        for (std::size_t i = 0; i < std::min(percents.size(), items.size()); ++i) {
            // Two tickets at 25 percent count as 0.5 a replay. The best single item of any island
            // is kept, so 30 attempts would then add 15 tickets.
            bestReplay = std::max(bestReplay, Tickets({items[i]}) * percents[i] / 100.0);
        }
    }
    return tickets + bestSignIn + kAttemptsADay * bestReplay;
}

// Sums amount times chance over the gold segments: 1000 gold at 20 percent adds 200. Other prizes
// count as nothing.
double GoldOfASpin(const HeldraLuckyRollConfig& wheel) {
    double gold = 0;
    for (const GameLuckyRollData& segment : ParseSegments(wheel.rollData)) {
        if (segment.Prize().ItemId == PropItemType::Gold) gold += segment.ItemNum * segment.Probality / 100.0;
    }
    return gold;
}

TEST_F(WheelYield, NoDayOfFreeSpinsYieldsMoreThanTenWonLevels) {
    const double tickets = MostTicketsADay();
    for (const auto& wheel : Tables().GetLuckyRollList()) {
        const double yield = tickets * GoldOfASpin(wheel);
        RecordProperty("island" + std::to_string(wheel.id), static_cast<int>(yield));
        EXPECT_LE(yield, 10 * kGainOfAWonLevel) << Cell(wheel, wheel.rollData) << " with " << tickets << " tickets";
    }
}

}  // namespace
