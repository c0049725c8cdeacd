/*
 * Prints a table with one row per deal for the levels named. The header comes first, then
 * PlayDeals finishes a level before its rows are printed, so a level that throws prints none of
 * them. Deals are numbered from 0.
 */
#include <fmt/format.h>

#include "app/command_line.h"
#include "data/util/island_levels.h"
#include "trial/lib/trial.h"

int main(int argc, char** argv) {
    TrialOptions options;
    std::vector<int> levels;

    CLI::App app("Plays levels many times with the reference player and prints a line for every deal.", "heldra-trial");
    app.add_option("levels", levels, "The levels to play")->required()->check(CLI::Range(1, kLastLevel));
    app.add_option("--assets", options.assets, "Another folder of baked assets, for other tables")->type_name("DIR");
    app.add_option("--seed", options.seed, "Seeds the deals, together with the level")->type_name("N");
    app.add_option("--deals", options.deals, "Deals of each level")->check(CLI::Range(1, 10000));

    return RunProgram(app, argc, argv, [&] {
        fmt::print("{}\n", RecordHeader());
        for (int level : levels) {
            const std::vector<DealRecord> records = PlayDeals(level, options);
            for (std::size_t deal = 0; deal < records.size(); ++deal) {
                fmt::print("{}\n", RecordLine(level, static_cast<int>(deal), records[deal]));
            }
            // Pushes out each finished level, so its rows survive if a later one brings the
            // process down.
            std::fflush(stdout);
        }
        return 0;
    });
}
