/*
 * Holds the scenarios that the benchmark runs by name, each in a fresh process. Most of those that
 * play the game build a Player, whose save puts it at a chosen level, then a Sampler on its
 * driver; walkers and level players steer the game through the driver, while the frames to be
 * measured go through the sampler. The bare scenarios time BareLoop in the same units for
 * comparison. Those that only time a start return no numbers.
 */
#include "scenarios.h"

#include <SDL.h>
#include <fmt/format.h>

#include "app/game.h"
#include "bare_loop.h"
#include "data/tables/table_mgr.h"
#include "data/util/island_levels.h"
#include "driver/lib/island_walker.h"
#include "driver/lib/launch.h"
#include "driver/lib/level_player.h"
#include "driver/lib/prepared_save.h"
#include "driver/lib/scratch_folder.h"
#include "engine/window/main_loop.h"
#include "monkey/lib/checks.h"
#include "monkey/lib/dice.h"
#include "sampler.h"
#include "stats.h"

namespace {

constexpr int kSamples = 600;
constexpr double kFirstDay = 1772438400;

/// A player who has won every level before `level`, on a fixed clock and seed.
class Player {
public:
    /// The level is chosen once the tables have been read.
    explicit Player(const std::function<int()>& chooseLevel) {
        {
            // This first game exists to have the tables at hand for the choice and to write the
            // save. It is gone at the end of the block, before the measured game opens the same
            // folder.
            const Game game(config_);
            level_ = chooseLevel();
            PreparedSave({.level = level_, .gold = 5000000, .items = 30}).Write();
        }
        game_.emplace(config_);
        game_->SetFrameSeconds(Driver::kFrameSeconds);
        LaunchGame(*game_);
    }

    Driver& operator*() { return *game_; }
    IslandWalker Walker() { return {*game_, diary_}; }
    int Level() const { return level_; }

private:
    // Declared first, since config_ takes its path and game_ works in it: the folder is made
    // before them and outlives both.
    const ScratchFolder folder_;
    engine::Config config_{
        .dataFolder = folder_.Path(), .windowSize = Sampler::kSize, .seed = 1, .now = kFirstDay, .timeZone = "UTC"};
    IslandWalker::Diary diary_;
    int level_ = 1;
    std::optional<Driver> game_;
};

Results Summary(const Sampler& sampler) {
    return {{"logic_median", Percentile(sampler.logic, 0.5)},
            {"logic_p99", Percentile(sampler.logic, 0.99)},
            {"logic_processor_median", Percentile(sampler.logicProcessor, 0.5)},
            {"logic_processor_p99", Percentile(sampler.logicProcessor, 0.99)},
            {"drawn_median", Percentile(sampler.drawn, 0.5)},
            {"processor_median", Percentile(sampler.processor, 0.5)},
            {"frames", static_cast<double>(sampler.logic.size())}};
}

/// The level with the most cards on the desk; the later of equals, whose island draws the most.
int BusiestLevel() {
    TableMgr::GetInstance().LoadTables();
    int busiest = 1;
    std::size_t most = 0;
    for (int level = 1; level <= kLastLevel; ++level) {
        const HeldraMapData* map = TableMgr::GetInstance().GetMapDataByID(IslandOfLevel(level), level);
        if (!map) continue;
        std::size_t cards = 0;
        for (const std::string& layer : map->layer.cells) {
            // A layer lists its cards between commas, so one with two commas holds three cards.
            // Empty and "null" layers hold none and must not add the extra one.
            if (!layer.empty() && layer != "null") cards += std::ranges::count(layer, ',') + 1;
        }
        if (cards >= most) std::tie(busiest, most) = std::pair(level, cards);
    }
    return busiest;
}

/// Drags a list along, as a finger would, until the item's centre lies in its middle half.
void ScrollIntoView(Driver& game, Sampler& sampler, const engine::Node& list, const engine::Node& item) {
    constexpr int kMostDrags = 12, kSteps = 10;
    const engine::Vec2 centre = Driver::CentreOf(list);
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const float away = Driver::CentreOf(item).x - centre.x;
        // The middle half reaches a quarter of the list's width to either side of its centre.
        if (std::abs(away) < list.WorldBounds().Size().x / 4) return;
        // The finger moves against the distance, at most 600 pixels a drag: an item 900 to the
        // right is dragged by -600 in ten steps of -60, and the next round measures what is left.
        const float along = std::clamp(-away, -600.f, 600.f);
        game.Press(centre);
        for (int step = 1; step <= kSteps; ++step) game.Move(centre + engine::Vec2(along * step / kSteps, 0));
        game.Release();
        sampler.Frames(60);
    }
}

}  // namespace

Results MeasureBusiestLevel() {
    Player busy(BusiestLevel);
    Sampler sampler(*busy);
    busy.Walker().StartNextLevel();
    LevelPlayer player(*busy);
    // The deal, then each move and its flight.
    sampler.Frames(120);
    while (sampler.logic.size() < kSamples && player.WaitForTurn() && player.MakeMove()) sampler.Frames(20);
    // The deal's 120 frames and 20 for each move reach 600 after 24 moves. A game that runs out of
    // moves sooner gives a summary of fewer samples.
    Results results = Summary(sampler);
    results["level"] = busy.Level();
    return results;
}

Results MeasureRedRain() {
    constexpr int kFirstTry = 20, kTries = 40;
    Player game([] { return kFirstTry; });
    Sampler sampler(*game);
    LevelPlayer player(*game);
    const auto isRaining = [&] { return (*game).Shows("GameRedRainView"); };
    // An empty sample list means that no rain has been seen yet. If all 40 tries pass without it,
    // the summary says 0 frames, which FrameRows prints as not reached.
    for (int tries = 0; tries < kTries && sampler.logic.empty(); ++tries) {
        game.Walker().StartNextLevel();
        // Plays on until there is neither a move nor a refill left.
        while (player.WaitForTurn() && (player.MakeMove() || player.Refill())) {
        }
        // The driver waits for the rain, so the samples hold only frames from its beginning on, up
        // to its end or 600 of them.
        if ((*game).RunUntil(isRaining, 3)) sampler.Until([&] { return !isRaining(); }, kSamples);
        player.WaitForResult();
        game.Walker().WalkToIsland();
    }
    return Summary(sampler);
}

Results MeasureIsland() {
    Player game([] { return kLastLevel - 10; });
    game.Walker().WalkToIsland();
    Sampler sampler(*game);
    sampler.Frames(kSamples);
    return Summary(sampler);
}

Results MeasureFirstPages() {
    Player game([] { return kLastLevel - 10; });
    game.Walker().WalkToIsland();
    Sampler sampler(*game);
    Dice dice(1);
    Results results;
    for (const nlohmann::json& node : (*game).Tree("GameIsLandView/UILayer")) {
        const std::string path = node["path"];
        if (!node.contains("button") || !(*game).CanTap(path)) continue;
        // As in the game, the island has been shown for a while before any of its buttons is tapped, also after a
        // page that took its place, such as the PK's.
        sampler.Until([&] { return sampler.ShowsEverything(); }, 300);
        sampler.Frames(60);
        const std::vector<std::string> before = (*game).Pages();
        (*game).Press(Driver::CentreOf((*game).At(path)));
        // Drops the frames of the waiting island, so that the maximum below covers only what
        // follows the tap.
        sampler.logic.clear();
        const auto start = std::chrono::steady_clock::now();
        (*game).Release();
        // Work that the game does within the release is outside the sampler's frames, so it is
        // timed here and joins the maximum below.
        const double release = MillisecondsSince(start);
        // ShowsEverything speaks of the last frame, which was still the island's. Without a new
        // frame it could hold at once.
        sampler.Frame();
        sampler.Until([&] { return sampler.ShowsEverything(); }, 300);
        const double shown = MillisecondsSince(start);
        // These frames come after the shown time is taken, but still count towards the slowest
        // frame of the page.
        sampler.Frames(30);
        const std::vector<std::string> after = (*game).Pages();
        // A button that leaves the pages as they were gives no entry. Otherwise the last page in
        // the list names it.
        if (after != before) {
            results[after.back()] = std::max(release, std::ranges::max(sampler.logic));
            results[after.back() + std::string(kShownSuffix)] = shown;
        }
        FindWayHome(*game, dice);
    }
    return results;
}

Results VisitAllIslands() {
    // With every level before the last one won, the save has got as far as the last island.
    Player game([] { return kLastLevel; });
    game.Walker().WalkToIsland();
    Sampler sampler(*game);
    constexpr std::string_view kList = "GameMapView/BackGround/mapScroll";
    constexpr std::string_view kIslands = "GameMapView/BackGround/mapScroll/Viewport/Content";
    int visited = 0;
    for (int island = 0; island < kIslandCount; ++island) {
        (*game).Tap("GameIsLandView/UILayer/Btn_Map");
        sampler.Until([&] { return (*game).Find(kIslands) != nullptr; }, 300);
        const engine::Node& item = *(*game).At(kIslands).Children().at(island);
        ScrollIntoView(*game, sampler, (*game).At(kList), item);
        // An island whose tap comes back empty is not counted, and RunAll then marks the memory
        // row as missed.
        if ((*game).Tap(item).empty()) continue;
        // The map button can be tapped again once the island's own page is in front, which is
        // taken as the arrival.
        if (sampler.Until([&] { return (*game).CanTap("GameIsLandView/UILayer/Btn_Map"); }, 600)) ++visited;
        sampler.Frames(60);
    }
    return {{"islands", visited}};
}

Results OpenGame() {
    const ScratchFolder folder;
    Game game({.dataFolder = folder.Path(), .windowSize = Sampler::kSize});
    engine::Window window({.size = Sampler::kSize, .offscreen = true});
    window.FitScreen();
    game.Start();
    // The first frame that shows everything, since pictures are decoded while older frames are shown.
    for (int frame = 0; frame == 0 || (!window.ShowsEverything() && frame < kSamples); ++frame) {
        game.GetEngine().RunFrame(Driver::kFrameSeconds);
        window.Draw();
        window.Finish();
        window.Present();
    }
    // Nothing to report: the parent times the line that RunOne prints after this.
    return {};
}

void IdleMinimised() {
    const ScratchFolder folder;
    Game game({.dataFolder = folder.Path(), .windowSize = Sampler::kSize});
    engine::Window window({.size = Sampler::kSize, .offscreen = true});
    game.Start();
    SDL_PumpEvents();
    // Clears what opening the window has queued, so that the loop finds the minimising event first
    // and no older window event.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimised);
    engine::RunMainLoop(game.GetEngine(), window);
    // The function is declared never to return, so the process has to end here if the main loop
    // does.
    std::exit(0);
}

Results MeasureBareLoop() {
    BareLoop loop(DefaultAssetFolder(), Sampler::kSize.x, Sampler::kSize.y);
    std::vector<double> drawn, processor;
    for (int frame = 0; frame < kSamples; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Both clocks are read around the whole frame as in Sampler::Frame, so that the two
        // medians can be divided by each other.
        const double processorStart = ProcessorMilliseconds();
        loop.DrawFrame();
        drawn.push_back(MillisecondsSince(start));
        processor.push_back(ProcessorMilliseconds() - processorStart);
    }
    return {{"drawn_median", Percentile(drawn, 0.5)}, {"processor_median", Percentile(processor, 0.5)}};
}

Results OpenBareLoop() {
    BareLoop loop(DefaultAssetFolder(), Sampler::kSize.x, Sampler::kSize.y);
    loop.DrawFrame();
    return {};
}
