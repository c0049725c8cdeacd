/*
 * Runs the measurements one after another, each in a child process, and prints a Markdown table of
 * values against targets. Without --only, RunAll starts the children; each is this same program
 * with --only, which lands in RunOne, runs one scenario and prints its numbers as lines that
 * Child::Finish parses. The numbers then go through Row, which marks them met or missed.
 */
#include <functional>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "app/command_line.h"
#include "child.h"
#include "stats.h"

namespace {

const std::map<std::string, std::function<Results()>, std::less<>> kScenarios{
    {"level", MeasureBusiestLevel}, {"rain", MeasureRedRain}, {"island", MeasureIsland}, {"pages", MeasureFirstPages},
    {"islands", VisitAllIslands},   {"open-game", OpenGame},  {"bare", MeasureBareLoop}, {"open-bare", OpenBareLoop},
};

[[noreturn]] void RunOne(const std::string& name) {
    // This one is not in the map because it never returns: its parent watches its processor time
    // from outside and kills it.
    if (name == "minimised") IdleMinimised();
    // An unknown name makes at() throw, which RunProgram reports as one line and exit code 1.
    for (const auto& [key, value] : kScenarios.at(name)()) fmt::print("{} {}\n", key, value);
    // A scenario without results prints only this line, so its arrival is the end of the start
    // that FirstLineMs times.
    fmt::print("done 1\n");
    // _exit does not flush stdio, so without this the output would be lost in the pipe's buffer.
    std::fflush(stdout);
    // What the engine does as it ends is not measured.
    _exit(0);
}

void Row(std::string_view what, std::string_view target, double value, double limit, std::string_view unit) {
    fmt::print("| {} | {} | {:.3g} {} | {} |\n", what, target, value, unit, value <= limit ? "met" : "MISSED");
    std::fflush(stdout);
}

/// The median of several starts, since a single one is noisy.
double StartMs(const std::string& name) {
    std::vector<double> starts;
    for (int run = 0; run < 5; ++run) {
        Child child(name);
        child.Finish();
        starts.push_back(child.FirstLineMs());
    }
    // With five starts the median is the sample at 0.5 * (5 - 1) = 2 in sorted order.
    return Percentile(starts, 0.5);
}

Results BareFrames() {
    Child bare("bare");
    return bare.Finish();
}

void FrameRows(const std::string& name) {
    // The bare loop runs just before and just after, since the load of a shared machine drifts.
    const bool drawn = name != "rain";
    const Results before = drawn ? BareFrames() : Results{};
    Child child(name);
    const Results frames = child.Finish();
    const std::string what = name == "level" ? fmt::format("level {}", frames.at("level")) : name;
    // Zero frames means that the scenario never came to the part it samples, so there are no times
    // to judge.
    if (frames.at("frames") == 0) return fmt::print("| {} | | not reached | MISSED |\n", what);
    Row(what + ": logic and draw list, median", "0.5 ms", frames.at("logic_median"), 0.5, "ms");
    Row(what + ": logic and draw list, 99th percentile", "2 ms", frames.at("logic_p99"), 2, "ms");
    fmt::print("| {}: the same, in the main thread's processor time | | {:.3g} ms | |\n", what,
               frames.at("logic_processor_p99"));
    if (!drawn) return;
    const Results after = BareFrames();
    // The mean of both runs: 4 ms before and 6 ms after count as 5 ms.
    const auto bare = [&](const std::string& key) { return (before.at(key) + after.at(key)) / 2; };
    Row(what + ": drawn frame / bare loop", "1.2", frames.at("drawn_median") / bare("drawn_median"), 1.2, "");
    fmt::print("| {}: drawn frame, and the bare loop's | | {:.3g} ms, {:.3g} ms | |\n", what, frames.at("drawn_median"),
               bare("drawn_median"));
    fmt::print("| {}: processor time of a drawn frame, all threads, / bare loop's | | {:.3g} | |\n", what,
               frames.at("processor_median") / bare("processor_median"));
}

void RunAll() {
    Child bare("bare");
    const double bareDrawn = bare.Finish().at("drawn_median");
    const double bareMemory = bare.PeakMemory();
    fmt::print("Bare loop: {:.3g} ms a drawn frame, {:.0f} MiB at the peak\n\n", bareDrawn, bareMemory / 1024);
    fmt::print("| what | target | measured | |\n|---|---|---|---|\n");

    for (const char* name : {"level", "rain", "island"}) FrameRows(name);

    Child pages("pages");
    const Results opened = pages.Finish();
    for (const auto& [page, ms] : opened) {
        // These entries are not pages: the closing line of RunOne, and the times until shown,
        // which are looked up below beside their page.
        if (page == "done" || page.ends_with(kShownSuffix)) continue;
        Row("first show of " + page, "16 ms", ms, 16, "ms");
        Row(page + ": tap to every picture drawn", "40 ms", opened.at(page + std::string(kShownSuffix)), 40, "ms");
    }

    Row("start to first frame / bare loop", "1.5", StartMs("open-game") / StartMs("open-bare"), 1.5, "");

    Child islands("islands");
    const double visited = islands.Finish().at("islands");
    // No ratio is below -1, so the row is missed unless all nine islands were visited, however
    // little memory a shorter tour took.
    Row(fmt::format("peak memory after {:.0f} of 9 islands / bare loop", visited), "1.8",
        islands.PeakMemory() / bareMemory, visited == 9 ? 1.8 : -1, "");

    Child minimised("minimised");
    // The start-up falls into these two seconds and stays out of the difference below. Then 0.05 s
    // of processor time over 5 s would be 1%.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double before = minimised.ProcessorSeconds();
    constexpr int kSeconds = 5;
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    Row("minimised", "1% of a core", 100 * (minimised.ProcessorSeconds() - before) / kSeconds, 1, "%");
}

}  // namespace

int main(int argc, char** argv) {
    std::string only;
    CLI::App app("Times the game's frames, start and memory against a bare SDL loop, and prints a table.",
                 "heldra-frames");
    app.add_option("--only", only, "Run one measurement and print its numbers")->type_name("NAME");
    return RunProgram(app, argc, argv, [&] {
        only.empty() ? RunAll() : RunOne(only);
        return 0;
    });
}
