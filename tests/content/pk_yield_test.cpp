#include <algorithm>
#include <map>
#include <set>

#include "content/content_test.h"
#include "map/pk/game_king_view.h"

namespace {

/// An upper bound on the gold that a player with endless gold can expect to gain in a PK day. It errs in the
/// player's favour: every payout of the odds table is always on offer, and so is the best jackpot share.
class BestPkStrategy {
public:
    BestPkStrategy(const HeldraKingDataConfig& day, const std::vector<HeldraKingGuestConfig>& odds) : day_(day) {
        using enum pk::Bet;
        const std::pair<char, pk::Bet> bets[] = {{'A', grass}, {'B', red}, {'C', character}, {'C', number},
                                                 {'D', big},   {'D', tie}, {'D', small}};
        for (const auto& [group, bet] : bets) {
            if (day.openFunc.find(group) == std::string::npos) continue;
            for (const auto& row : odds) payouts_.insert(pk::Payout(bet, row));
        }
    }

    double Yield() { return Worth({}, base_); }

private:
    struct State {
        int played = 0, wins = 0;
        float winMul = 0;
        auto operator<=>(const State&) const = default;  // NOLINT(modernize-use-nullptr): a defaulted comparison
    };

    double Chance(State now) const { return pk::WinPercent(day_, now.winMul) / 100; }
    static State Lost(State now) { return {now.played + 1, now.wins, now.winMul}; }
    State Won(State now, float payout) const {
        return {now.played + 1, now.wins + 1, std::min(now.winMul + payout, day_.winMulLimit)};
    }
    bool IsOver(State now) const { return now.played == day_.totalNum || now.wins == GameKingView::winMax; }

    double JackpotChance(State now) {
        if (IsOver(now)) return now.wins == GameKingView::winMax;
        if (const auto known = jackpots_.find(now); known != jackpots_.end()) return known->second;
        double afterWin = 0;
        for (float payout : payouts_) afterWin = std::max(afterWin, JackpotChance(Won(now, payout)));
        return jackpots_[now] = Chance(now) * afterWin + (1 - Chance(now)) * JackpotChance(Lost(now));
    }

    /// The better of stopping and of the best bet. A gain is linear in the multiplier, so the two ends are enough.
    double Worth(State now, int pot) {
        double best = now.wins == 0 ? 0 : pot + Worth({now.played, 0, now.winMul}, base_);
        if (IsOver(now)) return best;
        if (const auto known = worths_.find({now, pot}); known != worths_.end()) return known->second;
        const int highest = std::max(std::ranges::max(pk::Multipliers(day_, lateList_, 0)),
                                     std::ranges::max(pk::Multipliers(day_, lateList_, now.played)));
        const double chance = Chance(now);
        for (const int stake : {pot, pk::Stake(pot, highest)}) {
            const double afterLoss = Worth(Lost(now), pot) + stake * share_ * JackpotChance(now);
            for (float payout : payouts_) {
                // Once the odds have turned, a low payout has nothing left to offer.
                if (now.winMul >= day_.winMulLimit && payout != *payouts_.rbegin()) continue;
                const double afterWin = Worth(Won(now, payout), pk::Pot(stake, payout));
                best = std::max(best, chance * afterWin + (1 - chance) * afterLoss - stake);
            }
        }
        return worths_[{now, pot}] = best;
    }

    const HeldraKingDataConfig& day_;
    const int base_ = Cell(ConstConfigId::KingBaseGold).Ints().front();
    const std::string lateList_ = Cell(ConstConfigId::KingMulList).Text();
    const double share_ = pk::JackpotSettings(Cell(ConstConfigId::KingJP).Text()).JPDropPro.second / 100.0;
    std::set<float> payouts_;
    std::map<State, double> jackpots_;
    std::map<std::pair<State, int>, double> worths_;
};

// The odds ignore the bet and pots compound, so a small change to a day's row can make it worth millions.
TEST_F(Content, NoPkDayYieldsMoreThanTenWonLevels) {
    for (const auto& day : Tables().GetKingDataList()) {
        const double yield = BestPkStrategy(day, Tables().GetKingGuestList()).Yield();
        RecordProperty("day" + std::to_string(day.id), static_cast<int>(yield));
        EXPECT_THAT(yield, testing::AllOf(testing::Gt(0), testing::Le(10 * kGainOfAWonLevel))) << Cell(day, day.id);
    }
}

}  // namespace
