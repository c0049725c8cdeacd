/*
 * Computes the shown jackpot pool and the ranked robots of the PK page. JackpotSettings parses the
 * constant that DriftPool uses for its steps. MakeRobots builds entries from a tier list, and Rank
 * orders them once the caller has added its own. SecondsClock tells the page when to do either
 * again.
 */
#include "map/pk/pk_standings.h"

#include <algorithm>
#include <cmath>

#include "data/tables/cell_text.h"
#include "data/util/saturating.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "map/pk/pk_rules.h"

using engine::Random;
using engine::Split;

namespace pk {
namespace {

/// Its robots have between `from` and `to` times the base.
struct Tier {
    std::string_view letter;
    RobateType type;
    double from, to;
};

// The ranges of neighbouring tiers may touch, so a B robot and a C robot can both draw 1.2.
constexpr Tier kTiers[] = {{"S", RobateType::SRobate, 2.5, 3.0},
                           {"A", RobateType::ARobate, 1.5, 2.0},
                           {"B", RobateType::BRobate, 1.2, 1.5},
                           {"C", RobateType::CRobate, 0.8, 1.2},
                           {"D", RobateType::DRobate, 0.2, 0.8}};

const Tier& TierOf(std::string_view letter) {
    const Tier* tier = std::ranges::find(kTiers, letter, &Tier::letter);
    if (tier == std::end(kTiers)) throw cell::FormatError("no such robot tier: " + std::string(letter));
    return *tier;
}

// The count is a minimum; further parts are kept and do no harm.
std::vector<std::string_view> SplitInto(std::size_t count, std::string_view text, char separator) {
    std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() < count) throw cell::FormatError("too few parts in a PK setting: " + std::string(text));
    return parts;
}

}  // namespace

double GetRandomNumber(Random& random, double min, double max, int digits) {
    const double scale = std::pow(10, digits);
    // From 2.5 to 3.0 with one digit, a fraction of 0.37 gives 2.685, which is scaled to 26.85,
    // rounded to 27 and returned as 2.7.
    return std::nearbyint((min + (max - min) * random.Fraction()) * scale) / scale;
}

JackpotSettings::JackpotSettings(std::string_view text) {
    // Checking the count here lets the lines below index up to fields[7].
    const auto fields = SplitInto(8, text, '*');
    const auto factors = SplitInto(2, fields[2], ',');
    JPDropPro = cell::ToIntPair(fields[0]);
    JPGoldPool = cell::ToInt(fields[1]);
    JPOffValue = {cell::ToFloat(factors[0]), cell::ToFloat(factors[1])};
    JPTime = cell::ToInt(fields[3]);
    // Only the part before the first '|' is used, here and for JPChangeValue.
    JPChangePro = cell::ToInt(Split(fields[4], '|').front());
    JPChangeValue = cell::ToIntPair(SplitInto(2, fields[5], '|').front());
    JPUpMax = cell::ToInt(fields[6]);
    JPDownMax = cell::ToInt(fields[7]);
}

int DriftPool(Random& random, const JackpotSettings& settings, int pool) {
    const bool rises = random.Range(0, 101) <= settings.JPChangePro;
    const auto factor =
        static_cast<float>(GetRandomNumber(random, settings.JPOffValue.first, settings.JPOffValue.second, 2));
    const std::int64_t percent = random.Range(settings.JPChangeValue.first, settings.JPChangeValue.second + 1);
    // percent is 64 bits wide, so the product cannot overflow. A pool of 10000 with 4 percent and
    // a factor of 1.25 gives a step of 500.
    const std::int64_t step = ToGold(std::floor(factor * static_cast<float>(pool * percent) / 100));
    // A rise is checked only against the upper bound and a fall only against the lower one.
    return rises ? std::min(SaturateToInt(pool + step), settings.JPUpMax)
                 : std::max(SaturateToInt(pool - step), settings.JPDownMax);
}

std::vector<RobateData> MakeRobots(Random& random, std::string_view tiers, int base,
                                   const std::function<std::string(int)>& nameOf) {
    std::vector<RobateData> robots;
    for (const std::string_view entry : Split(tiers, '|')) {
        const auto parts = SplitInto(2, entry, ':');
        // "S:1|A:2" gives id 1 to the S robot and ids 2 and 3 to the A robots. A count of 0 adds
        // none.
        for (int left = cell::ToInt(parts[1]); left > 0; --left) {
            const Tier& tier = TierOf(parts[0]);
            const int id = static_cast<int>(robots.size()) + 1;
            const auto share = static_cast<float>(GetRandomNumber(random, tier.from, tier.to, 1));
            // Gold is rounded up: a base of 15 with a share of 2.5 gives 38.
            robots.push_back({.CurRobateType = tier.type,
                              .RobateGold = ToGold(std::ceil(static_cast<float>(base) * share)),
                              .RobateName = nameOf(id),
                              .robotId = id});
        }
    }
    return robots;
}

void Rank(std::vector<RobateData>& entries) {
    // The stable sort keeps equal entries in the order they were added, so a player added last
    // stands below robots with the same gold. Equal gold still gets separate places.
    std::ranges::stable_sort(entries, std::greater(), &RobateData::RobateGold);
    int place = 0;
    for (RobateData& entry : entries) entry.RobateRankId = ++place;
}

bool SecondsClock::Tick(float deltaTime, int period) {
    fraction_ += deltaTime;
    // A call counts one second at most, and the rest of the fraction is dropped: frames of 0.4
    // count a second on the third call.
    if (fraction_ < 1) return false;
    fraction_ = 0;
    if (++seconds_ < period) return false;
    seconds_ = 0;
    return true;
}

}  // namespace pk
