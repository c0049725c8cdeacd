/*
 * Sets the engine up for this game and starts it on a named scene. The constructor completes the
 * configuration with default folders, the packaged settings and the picture budget before the
 * engine sees it, then registers the layout components and scenes that Start relies on.
 */
#include "app/game.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "app/layout_components.h"
#include "app/scenes.h"
#include "engine/scene/scene.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "heldra-solitaire";

/// The island's eleven pages come to about 57 MiB decoded ahead, the PK's and the shop's the largest; textures kept
/// for reuse, about four backdrops, give way to them.
constexpr engine::PictureBudget kPictureBudget{.aheadBytes = 56 << 20, .keptTextureBytes = 32 << 20};

fs::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as if it were not set.
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kFolderName;
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share" / kFolderName;
    throw engine::StartError("HOME is not set: name a data folder with --data-dir");
}

// The folders are filled in only where the caller left them empty; the settings' name and the
// picture budget replace whatever came in.
engine::Config WithDefaults(engine::Config config) {
    if (config.dataFolder.empty()) config.dataFolder = DefaultDataFolder();
    if (config.assetFolder.empty()) config.assetFolder = DefaultAssetFolder();
    config.packagedSettings = "OrloSettings.json";
    config.pictures = kPictureBudget;
    return config;
}

}  // namespace

fs::path DefaultAssetFolder() {
    std::error_code ignored;
    // For /opt/game/bin/heldra the prefix is /opt/game. The assets are then in its share folder if
    // that exists, or else in /opt/game/assets.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path installed = prefix / "share" / kFolderName;
    return fs::is_directory(installed, ignored) ? installed : prefix / "assets";
}

Game::Game(engine::Config config) : engine_(WithDefaults(std::move(config))) {
    RegisterLayoutComponents();
    DefineScenes();
}

void Game::Start(const std::string& scene) {
    const std::vector<std::string> known = engine::Scene::Names();
    if (std::ranges::count(known, scene) == 0) {
        throw engine::StartError(fmt::format("there is no scene {}: choose one of {}", scene, fmt::join(known, ", ")));
    }
    engine::Scene::Load(scene);
}
