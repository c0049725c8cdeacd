/*
 * Runs random play or repeated kills and turns the findings into an exit code. The command line
 * fills one Episode, which RunEpisodes plays with rising seeds until enough frames have run, while
 * a shared tally collects what was reached. A kill count above 0 selects RunKills instead, which
 * takes only the seed from that Episode. Both print through Say and return a count that main
 * reduces to 0 or 1.
 */
#include <fmt/format.h>

#include "app/command_line.h"
#include "monkey/lib/episode.h"
#include "monkey/lib/kills.h"

namespace {

void Say(const std::string& line) {
    fmt::print("{}\n", line);
    // Flushed line by line, so that what was said is still there if the process dies later.
    std::fflush(stdout);
}

/// Gives the number of episodes with a finding.
int RunEpisodes(Episode episode, std::int64_t totalFrames, bool listsReach) {
    Monkey::Tally tally;
    std::int64_t frames = 0;
    int runs = 0, failed = 0;
    // The total is checked only between episodes, so the last one may overshoot it: with 100
    // frames wanted and 60 an episode, two episodes give 120.
    for (; frames < totalFrames; ++episode.seed) {
        const EpisodeReport report = RunEpisode(episode, tally);
        Say(fmt::format("seed {}: level {} to {}, {} frames", episode.seed, report.firstLevel, report.lastLevel,
                        report.frames));
        for (const std::string& finding : report.findings) Say(fmt::format("FOUND at {}: {}", episode.seed, finding));
        frames += report.frames;
        runs += report.runs;
        // Adds 1 for an episode with findings, however many it has.
        failed += !report.findings.empty();
    }
    if (listsReach) {
        for (const auto& [page, steps] : tally.pages) Say(fmt::format("{:8} steps on {}", steps, page));
        for (const auto& [path, taps] : tally.taps) Say(fmt::format("{:8} taps on {}", taps, path));
    }
    Say(fmt::format("{} frames, {} starts, {} pages, {} buttons, {} ways home found; {} episodes failed", frames, runs,
                    tally.pages.size(), tally.taps.size(), tally.waysHome, failed));
    return failed;
}

int RunKills(std::uint64_t seed, int count) {
    const KillReport report = KillRepeatedly(seed, count);
    for (const std::string& finding : report.findings) Say("FOUND at " + finding);
    Say(fmt::format("{} kills, {} between the two saves of a win, {} levels gained; {} findings", count,
                    report.splitSaves, report.levelsGained, report.findings.size()));
    return static_cast<int>(report.findings.size());
}

}  // namespace

int main(int argc, char** argv) {
    Episode episode;
    std::int64_t frames = 1;
    int kills = 0;
    bool listsReach = false;

    CLI::App app("Tries to break the game with random input and faults, one episode a seed.", "heldra-monkey");
    app.add_option("--seed", episode.seed, "The first episode")->type_name("N");
    app.add_option("--frames", frames, "Go on with the next seeds until this many have run")->type_name("N");
    app.add_option("--kills", kills, "Kill the game this often instead, and start it again")->type_name("N");
    app.add_option("--picture", episode.picture, "Draw the screen of a finding")->type_name("PNG");
    app.add_flag("--draw", episode.draws, "Draw a frame now and then");
    app.add_flag("--reach", listsReach, "List the pages and buttons that were reached");
    app.add_flag_callback(
        "--trace", [&] { episode.trace = Say; }, "Print every action");

    return RunProgram(app, argc, argv, [&] {
        // An exit status keeps only eight bits on POSIX systems, where a raw count of 256 would
        // read as success.
        return (kills > 0 ? RunKills(episode.seed, kills) : RunEpisodes(episode, frames, listsReach)) > 0 ? 1 : 0;
    });
}
