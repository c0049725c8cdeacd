/*
 * Plays levels day after day through the `Driver` until the last wanted one is won, and fills a
 * report on the way. `PlayThrough` runs `PlayDay` and then `Sleep`; within a day, attempts are
 * mixed with rounds of collecting. `levelsWon_` is the campaign's own count, which `Attempt`
 * checks against the level that the game selects. A state from which it cannot go on ends in an
 * exception.
 */
#include "campaign/lib/campaign.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "campaign/lib/daily_rounds.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/round/payouts.h"
#include "cardplay/start/level_entry.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/rows.h"
#include "data/util/island_levels.h"
#include "driver/lib/level_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "map/path/open_level.h"

using namespace engine;

namespace {

constexpr int kMeasureEvery = 30;
/// A level that holds a player up for this long is as good as impossible.
constexpr int kMostDaysWithoutWin = 5;

int Gold() {
    return PlayMgr().GetPlayerGoldNum();
}

const HeldraGameConfig& NextRules() {
    const HeldraGameConfig* rules = LevelMgr().GetGameConfig(PlayerLevel());
    if (!rules) throw std::runtime_error(fmt::format("level {} has no rules", PlayerLevel()));
    return *rules;
}

bool CanPay() {
    return PaymentFor(NextRules()) != LevelPayment::TooPoor;
}

std::size_t ResidentBytes() {
    std::size_t size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace

void Campaign::PlayThrough(int lastLevel, const std::function<void(const Day&)>& onEvening) {
    levelsWon_ = PlayerLevel() - 1;
    for (int daysWithoutWin = 0; levelsWon_ < lastLevel; Sleep()) {
        // Read before `emplace_back`, after which `back()` is the new day.
        const bool ranDryBefore = !report_.days.empty() && report_.days.back().ranDry;
        Day& day = report_.days.emplace_back();
        PlayDay(day, lastLevel);
        day.level = PlayerLevel();
        day.gold = Gold();
        if (onEvening) onEvening(day);

        // Checked after `onEvening`, so a day that fails has already been reported.
        if (!Faults().empty()) throw std::runtime_error(Faults().front());
        if (day.ranDry && ranDryBefore) throw std::runtime_error("out of gold on two days running");
        daysWithoutWin = day.wins > 0 ? 0 : daysWithoutWin + 1;
        if (daysWithoutWin == kMostDaysWithoutWin) throw std::runtime_error("a level is never won");
    }
}

void Campaign::PlayDay(Day& day, int lastLevel) {
    // A newcomer is led straight into the first level.
    if (PlayMgr().GetPlayerFirstLevelEnd()) Collect(day);
    while (day.attempts < kAttemptsPerDay && levelsWon_ < lastLevel) {
        // When the price is missing, a round of collecting may still bring it in. If not, the day
        // ends without the collecting at the bottom, which has just been done.
        if (!CanPay()) Collect(day);
        day.ranDry = !CanPay();
        if (day.ranDry) return;
        ++day.attempts;
        if (!Attempt()) continue;
        ++day.wins;
        if (++levelsWon_ == kLastLevel) WatchEnding();
        if (levelsWon_ % kMeasureEvery == 0) Measure();
    }
    Collect(day);
}

void Campaign::Collect(Day& day) {
    // On the way there a box may open, which is no daily reward.
    walker_.WalkToIsland();
    const int before = Gold();
    CollectRewards(game_, walker_);
    day.collected += Gold() - before;
}

bool Campaign::Attempt() {
    walker_.StartNextLevel();
    if (PlayMgr().selectLevelId != levelsWon_ + 1) {
        throw std::runtime_error(fmt::format("level {} follows level {}", PlayMgr().selectLevelId, levelsWon_));
    }
    wildCardBill_ += PriceOfUse(NextRules().universalCostCoin, 0);
    // The bill adds up over all attempts but is not taken from the gold, so the whole sum is held
    // against what is in hand. A bill of 1200 against 1000 gold marks this level, and later ones
    // leave the mark alone.
    if (wildCardBill_ > Gold() && !report_.wildCardsFailAt) report_.wildCardsFailAt = PlayerLevel();
    return LevelPlayer(game_).PlayLevel();
}

void Campaign::WatchEnding() {
    LevelPlayer(game_).ReturnToMap();
    report_.sawEnding = game_.RunUntil([this] {
        return game_.Shows("GameCommonView") &&
               game_.Tree("GameCommonView").dump().find("NEW LEVEL COMING SOON！") != std::string::npos;
    });
    if (!report_.sawEnding) throw std::runtime_error("the last level was won, and the game did not say so");
}

void Campaign::Measure() {
    walker_.WalkToIsland();
    // Emptied before the heap is read, so that entries gathered since the last time do not count
    // as growth.
    diary_ = {};
    // `struct` is needed because the function has the same name. `uordblks` leaves out blocks that
    // were mapped on their own; `hblkhd` adds them.
    const struct mallinfo2 heap = mallinfo2();
    report_.footprints.push_back({levelsWon_, Scene::NodeCount(), heap.uordblks + heap.hblkhd, ResidentBytes()});
}

/// Until eight in the next morning, with the app in the background.
void Campaign::Sleep() {
    const DateTime now = WallClock::Local();
    game_.Pause();
    // At 22:30 this is 10 hours less 30 minutes. At 03:00 it is 29 hours, to eight on the next
    // date. Seconds are ignored, so waking may come up to a minute late.
    game_.Skip((24 + 8 - now.hour) * 3600 - now.minute * 60);
    game_.Resume();
}
