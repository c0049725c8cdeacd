/*
 * Plays one seeded life of a player. RollStart draws a configuration and mostly writes a save to
 * go with it; EpisodeRunner then starts the app again and again on that one folder until the
 * frames are used up or something is found. All choices come from one Dice, so adding, removing or
 * reordering a draw changes what every seed plays. The report also carries state between runs: its
 * last level is what the next restart is checked against.
 */
#include "monkey/lib/episode.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/util/island_levels.h"
#include "driver/lib/launch.h"
#include "driver/lib/prepared_save.h"
#include "driver/lib/scratch_folder.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "map/path/open_level.h"
#include "monkey/lib/checks.h"

using namespace engine;

namespace {

constexpr int kStepsPerDrawing = 40;

/// Most things happen on the first island, and around the end of each.
int RollLevel(Dice& dice) {
    // Range leaves out its upper end, hence the + 1.
    const LevelRange island = LevelsOfIsland(dice.Range(1, kIslandCount + 1));
    // One of six with equal chance: two lie in levels 2 to 16, two are the island's ends, and two
    // fall anywhere from its first level to just before its last. The four ranges are all rolled,
    // whichever entry is taken.
    return dice.OneOf({dice.Range(2, 17), dice.Range(2, 17), island.first, island.last,
                       dice.Range(island.first, island.last), dice.Range(island.first, island.last)});
}

class EpisodeRunner {
public:
    EpisodeRunner(const Episode& episode, Monkey::Tally& tally) : episode_(episode), tally_(tally) {}

    EpisodeReport Run() {
        while (report_.frames < episode_.frames && report_.findings.empty()) {
            RunApp();
            // Closing the app can go wrong too.
            for (const std::string& fault : Faults()) report_.findings.push_back(fault);
        }
        return report_;
    }

private:
    void RunApp() {
        // A new seed for each run, drawn from the episode's own, so that restarts differ yet can
        // be repeated.
        config_.seed = dice_.Bits();
        Driver game(config_);
        if (episode_.trace) episode_.trace("start the app");
        try {
            Play(game);
        } catch (const std::exception& error) {
            report_.findings.emplace_back(error.what());
        }
        // The picture needs the Driver, which ends with this function, so faults that appear only
        // in closing get none.
        if (!episode_.picture.empty() && !(report_.findings.empty() && Faults().empty())) game.Shot(episode_.picture);
        report_.frames += Time::FrameCount();
        ++report_.runs;
        // Half of the restarts come a second later, the others after 4000 or 90000 seconds, so
        // that some cross into another day.
        config_.now = WallClock::Now() + dice_.OneOf({1, 1, 4000, 90000});
    }

    void Play(Driver& game) {
        CheckFilesAreWhole();
        Monkey monkey(game, dice_, tally_, episode_.trace);
        while (dice_.Percent(40)) monkey.DisturbService();
        // Not in the first run, which has to get far enough for CheckProgressKept to note the
        // starting level. Leaving here keeps lastLevel as it was for the next run to compare.
        if (report_.runs > 0 && dice_.Percent(10)) return QuitWhileLoading(game);
        LaunchGame(game);
        CheckProgressKept();

        // Whichever is less: this run's roll, or what the earlier runs have left of the episode's
        // frames.
        const std::int64_t end = std::min<std::int64_t>(dice_.Range(100, 12000), episode_.frames - report_.frames);
        for (int step = 1; Time::FrameCount() < end && Faults().empty(); ++step) {
            monkey.Step();
            if (episode_.draws && step % kStepsPerDrawing == 0) game.Shot("/dev/null");
            CheckRecordsAgree();
        }
        // A restart would get the player out of any trap, and hide it.
        if (Faults().empty() && dice_.Percent(70)) monkey.GoHome();
        report_.lastLevel = PlayerLevel();
    }

    void QuitWhileLoading(Driver& game) {
        game.Start();
        game.RunFrames(dice_.Range(0, 100));
    }

    void CheckProgressKept() {
        // The first run has nothing to compare with, so it sets the level that the next line then
        // finds equal.
        if (report_.runs == 0) report_.firstLevel = report_.lastLevel = PlayerLevel();
        if (PlayerLevel() == report_.lastLevel) return;
        throw std::runtime_error(fmt::format("a restart led from level {} to {}", report_.lastLevel, PlayerLevel()));
    }

    const Episode& episode_;
    Monkey::Tally& tally_;
    // Members are initialised in this order, and config_ needs both the dice and the folder, so it
    // has to stay below them.
    Dice dice_{episode_.seed};
    const ScratchFolder folder_;
    Config config_ = RollStart(dice_, folder_.Path());
    EpisodeReport report_;
};

}  // namespace

EpisodeReport RunEpisode(const Episode& episode, Monkey::Tally& tally) {
    return EpisodeRunner(episode, tally).Run();
}

Config RollStart(Dice& dice, const std::filesystem::path& dataFolder) {
    constexpr double kFirstDay = 1767225600;
    Config config{.dataFolder = dataFolder,
                  .windowSize = dice.OneOf<Vec2>({{1920, 1080}, {1280, 720}, {2520, 1080}, {1024, 768}}),
                  .seed = dice.Bits(),
                  .now = kFirstDay + dice.Range(0, 365 * 86400),
                  .timeZone = dice.OneOf({"UTC", "WEST+8", "EAST-13"})};
    // One player in five starts on an empty folder.
    if (dice.Percent(20)) return config;
    // This Game ends on return, before the caller starts its own on the same folder.
    const Game game(config);
    // The highest gold lies 100 below the largest int, so any gain above 100 runs into the limit.
    PreparedSave({.level = RollLevel(dice),
                  .gold = dice.OneOf({0, 3000, 50000, 500000, 500000, std::numeric_limits<int>::max() - 100}),
                  .items = dice.OneOf({0, 2, 30}),
                  .stars = dice.Range(0, 4),
                  .tutorial = dice.Percent(70)})
        .Write();
    return config;
}
