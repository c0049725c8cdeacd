/*
 * Command-line program that plays up to a chosen level and prints a line per day, then a summary.
 * The options write to `config` and `lastLevel`, which the function given to `RunProgram` reads by
 * reference. An exception from `PlayThrough` skips the summary, but the days before it have been
 * printed by then.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/command_line.h"
#include "campaign/lib/campaign.h"
#include "data/util/island_levels.h"
#include "driver/lib/launch.h"
#include "driver/lib/scratch_folder.h"

namespace {

/// Monday 2026-03-02, 08:00 UTC.
constexpr double kFirstMorning = 1772438400;

void PrintDay(std::size_t number, const Campaign::Day& day) {
    fmt::print("{:4} {:9} {:5} {:6} {:10} {:10}{}\n", number, day.attempts, day.wins, day.level, day.collected,
               day.gold, day.ranDry ? "  out of gold" : "");
    // Sends the line out at once; in a pipe or a file it would otherwise wait in the buffer.
    std::fflush(stdout);
}

void PrintSummary(const Campaign::Report& report) {
    int attempts = 0, wins = 0;
    for (const Campaign::Day& day : report.days) {
        attempts += day.attempts;
        wins += day.wins;
    }
    // The wins can stand for levels, as a level that is won is not played again.
    fmt::print("\n{} levels in {} attempts and {} days; out of gold on {} of them{}\n", wins, attempts,
               report.days.size(), std::ranges::count(report.days, true, &Campaign::Day::ranDry),
               report.sawEnding ? "; the ending was shown" : "");
    if (report.wildCardsFailAt) {
        fmt::print("A wild card in every attempt: not affordable from level {}\n", *report.wildCardsFailAt);
    } else {
        fmt::print("A wild card in every attempt: affordable throughout\n");
    }
    fmt::print("\nlevel  nodes  heap KiB  resident KiB\n");
    for (const auto& [level, nodes, heap, resident] : report.footprints) {
        fmt::print("{:5} {:6} {:9} {:13}\n", level, nodes, heap / 1024, resident / 1024);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const ScratchFolder scratch;
    // With the folder, seed, clock and time zone all set here, a run depends neither on today's
    // date nor on progress saved earlier.
    engine::Config config{.dataFolder = scratch.Path(), .seed = 1, .now = kFirstMorning, .timeZone = "UTC"};
    int lastLevel = kLastLevel;

    CLI::App app("Plays the whole game by taps, without a purchase or an ad, and reports on it.", "heldra-campaign");
    AddCommonOptions(app, config);
    app.add_option("--seed", config.seed, "Seeds every random generator")->type_name("N");
    app.add_option("--last-level", lastLevel, "Stop when this one is won")->check(CLI::Range(1, kLastLevel));

    return RunProgram(app, argc, argv, [&] {
        Driver game(config);
        game.SetFrameSeconds(1.f / 30);
        LaunchGame(game);
        Campaign campaign(game);
        fmt::print(" day  attempts  wins  level  collected       gold\n");
        // The day is already in the report when this is called, so the size is its number, counted
        // from 1.
        campaign.PlayThrough(lastLevel, [&](const auto& day) { PrintDay(campaign.GetReport().days.size(), day); });
        PrintSummary(campaign.GetReport());
        return 0;
    });
}
