/*
 * Writes a prepared save from the command line and exits. Options fill a Config and a Progress, a
 * Game is built on the first, and PreparedSave writes the second while that Game is alive. A
 * standard exception ends in its message on the error stream and exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "data/util/island_levels.h"
#include "driver/lib/prepared_save.h"

int main(int argc, char** argv) {
    engine::Config config;
    Progress progress;
    CLI::App app("Writes the save files of a player who has won every level before the given one.");
    // Has to precede the options, since each copies these defaults when it is added.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", config.dataFolder, "The data folder; its save files are replaced")->required();
    app.add_option("--assets", config.assetFolder, "A baked asset folder");
    app.add_option("--now", config.now, "The Unix time at which the timed features begin");
    app.add_option("--level", progress.level)->check(CLI::Range(1, kLastLevel));
    app.add_option("--gold", progress.gold)->check(CLI::NonNegativeNumber);
    app.add_option("--items", progress.items, "Of each booster and ticket")->check(CLI::NonNegativeNumber);
    app.add_option("--stars", progress.stars, "On each level won")->check(CLI::Range(0, 3));
    app.add_flag("--tutorial", progress.tutorial, "Leave the tips of this level and later ones to come");
    // Returns from main on a bad option or a help request, before the game is built or a save
    // written.
    CLI11_PARSE(app, argc, argv);

    try {
        const Game game(config);
        PreparedSave(progress).Write();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
