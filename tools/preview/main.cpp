/*
 * Renders a single layout to a PNG. The layout is instantiated under the scene root of a fresh
 * Game, nodes are switched and clips started by path, frames are run, and then an offscreen window
 * saves the picture. A fault on record makes the result 1, though the picture has been written by
 * then.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "driver/lib/scratch_folder.h"
#include "engine/anim/rig.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

using namespace engine;

int main(int argc, char** argv) {
    Config config{.seed = 1};
    std::string layout;
    std::filesystem::path picture;
    double seconds = 0;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::string> clips;

    CLI::App app("Draws one layout, without the game behind it.", "heldra-preview");
    AddCommonOptions(app, config);
    app.add_option("layout", layout, "Its resource path")->required();
    app.add_option("picture", picture, "The PNG to write")->required();
    app.add_option("--seconds", seconds, "How long its rigs and particles run first");
    app.add_option("--show", shown, "Nodes to activate")->type_name("PATH");
    app.add_option("--hide", hidden, "Nodes to deactivate")->type_name("PATH");
    app.add_option("--play", clips, "Clips to play")->type_name("PATH=CLIP");

    return RunProgram(app, argc, argv, [&] {
        const ScratchFolder scratch;
        // Without a data folder the game uses the scratch one, which is declared first and so
        // outlives it.
        if (config.dataFolder.empty()) config.dataFolder = scratch.Path();
        Game game(config);
        const Node& root = Instantiate(layout, Scene::Root());
        for (const std::string& path : shown) root.At(path).SetActive(true);
        // Hiding comes second, so a path given to both options ends up hidden.
        for (const std::string& path : hidden) root.At(path).SetActive(false);
        for (const std::string& clip : clips) root.Get<Rig>(Split(clip, '=').front()).Play(Split(clip, '=').back());
        // The bound is inclusive: 0 seconds still runs one frame, and 0.5 runs 31.
        for (int frame = 0; frame <= seconds * 60; ++frame) game.GetEngine().RunFrame(1.f / 60);
        Window({.size = config.windowSize, .offscreen = true}).SavePicture(picture);
        return Faults().empty() ? 0 : 1;
    });
}
