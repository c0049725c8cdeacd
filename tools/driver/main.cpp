/*
 * Turns the command line into an engine configuration, starts the game in the chosen scene, then
 * answers standard input line by line until it closes.
 */
#include <ctime>
#include <iostream>

#include "app/command_line.h"
#include "driver/lib/commands.h"
#include "driver/lib/driver.h"

int main(int argc, char** argv) {
    // Only the default: parsing comes later, so --now replaces it.
    engine::Config config{.now = static_cast<double>(std::time(nullptr))};
    std::string scene = kDefaultScene;

    CLI::App app("Runs the whole game without a window: one command a line in, one line of JSON out.", "heldra-drive");
    AddCommonOptions(app, config);
    app.get_option("--data-dir")->required();
    app.add_option("--seed", config.seed, "Seeds every random generator")->type_name("N");
    app.add_option("--now", config.now, "The wall clock at the start")->type_name("UNIX");
    app.add_option("--scene", scene, "Start in another scene")->type_name("NAME");

    return RunProgram(app, argc, argv, [&] {
        Driver driver(config);
        driver.Start(scene);
        // std::endl flushes after each answer, so a program at the other end of a pipe can wait
        // for it before it sends the next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << AnswerCommand(driver, line) << std::endl;
        return 0;
    });
}
