#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

/// The PK page's jackpot pool and leaderboard. Both are only for show: the pool is never paid, and robots never play.
namespace pk {

/// From `min` to `max`, rounded to that many decimals.
double GetRandomNumber(engine::Random& random, double min, double max, int digits);

struct JackpotSettings {
    /// Reads the eight fields of the constant. Throws if one is missing or malformed.
    explicit JackpotSettings(std::string_view text);

    std::pair<int, int> JPDropPro;  ///< The percentages of the losses between which the jackpot pays.
    int JPGoldPool = 0;             ///< Where the pool starts.
    std::pair<float, float> JPOffValue;
    int JPTime = 0;                     ///< Seconds between two steps.
    int JPChangePro = 0;                ///< The chance of a rise, of 100.
    std::pair<int, int> JPChangeValue;  ///< A step is a percentage from this range, times a factor from `JPOffValue`.
    int JPUpMax = 0;
    int JPDownMax = 0;
};

/// The pool after one step up or down.
int DriftPool(engine::Random& random, const JackpotSettings& settings, int pool);

enum class RobateType { my, SRobate, ARobate, BRobate, CRobate, DRobate };

/// A line of the leaderboard.
struct RobateData {
    RobateType CurRobateType = RobateType::my;
    int RobateGold = 0;
    std::string RobateName;
    int RobateRankId = 0;  ///< The place, from 1.
    int robotId = 0;       ///< 0 for the player.
};

/// The robots of `tiers`, such as "S:1|A:2", with gold in proportion to `base`. Their ids count from 1.
std::vector<RobateData> MakeRobots(engine::Random& random, std::string_view tiers, int base,
                                   const std::function<std::string(int robotId)>& nameOf);
/// Sorts the richest to the top and numbers the places.
void Rank(std::vector<RobateData>& entries);

/// Counts whole seconds of open page.
class SecondsClock {
public:
    /// True each time that `period` seconds are full.
    bool Tick(float deltaTime, int period);

private:
    float fraction_ = 0;
    int seconds_ = 0;
};

}  // namespace pk
