/*
 * Reads the command line, then builds the game and its window, starts the chosen scene and runs
 * the main loop until it ends.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
    engine::Config config;
    engine::Window::Options window{.title = "Heldra Solitaire", .icon = "GUI/Atlas/App/icon"};
    std::string scene = kDefaultScene;

    CLI::App app("Heldra Solitaire: 300 levels of cards on nine islands.", "heldra");
    AddCommonOptions(app, config);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_option("--scene", scene, "Start in another scene")->type_name("NAME");
    app.set_version_flag("--version", "Heldra Solitaire " HELDRA_VERSION);

    return RunProgram(app, argc, argv, [&] {
        // Without an explicit --size the window keeps the default of its own options.
        if (app.count("--size") > 0) window.size = config.windowSize;
        // Made before the window, so it is destroyed after it.
        Game game(config);
        engine::Window shown(window);
        shown.FitScreen();
        game.Start(scene);
        engine::RunMainLoop(game.GetEngine(), shown);
        // A recorded fatal fault turns into exit code 1.
        return engine::FatalFault().empty() ? 0 : 1;
    });
}
