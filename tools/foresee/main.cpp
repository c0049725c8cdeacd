/*
 * Has RecordIslandPages make the list and writes it to the path given with --out; an exception
 * becomes a message and exit status 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/lib/page_pictures.h"

int main(int argc, char** argv) {
    std::string out;
    CLI::App app(
        "Opens each page that the island's buttons open, and writes what each draws as it opens and at rest, for "
        "the game to decode ahead.");
    app.add_option("--out", out, "The list to write, such as assets/GUI/ForeseenPages.tsv")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        // The list is complete before the output is opened, so a failed recording leaves an
        // existing file alone.
        const std::string list = RecordIslandPages();
        std::ofstream(out, std::ios::binary) << list;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
