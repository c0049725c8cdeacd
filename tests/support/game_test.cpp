/*
 * Manages the engine's life for a test and gives it private settings and assets. Starting reads
 * `config`, so changes to it or to the assets must come first. Assets are a tree of links in the
 * scratch folder, in which only the folders leading to a changed file become real, so the packaged
 * files are never written to.
 */
#include "support/game_test.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/lib/launch.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace fs = std::filesystem;

namespace {

/// Makes `link` a real folder that holds links to the entries of the folder that it pointed at.
void UnfoldLink(const fs::path& link) {
    // A folder that is already real may hold earlier replacements, which must stay.
    if (!fs::is_symlink(link)) return;
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    fs::create_directory(link);
    for (const auto& entry : fs::directory_iterator(target)) fs::create_symlink(entry, link / entry.path().filename());
}

}  // namespace

GameTest::GameTest()
    : config{.dataFolder = folder / "data",
             .assetFolder = DefaultAssetFolder(),
             .seed = 1,
             .now = kStartTime,
             .timeZone = "UTC"} {}

GameTest::~GameTest() {
    Quit();
}

void GameTest::StartEngine() {
    // A running engine is kept, so a changed `config` takes effect only after `Quit`.
    if (!game) game = std::make_unique<Driver>(config);
}

void GameTest::Launch() {
    StartEngine();
    LaunchGame(*game);
}

void GameTest::Quit() {
    if (!game) return;
    config.now = engine::WallClock::Now();
    game.reset();
    // Checked after the driver has gone, so that faults raised while closing count too.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void GameTest::Restart() {
    Quit();
    Launch();
}

fs::path GameTest::OwnAsset(std::string_view file) {
    fs::path path = folder / "assets";
    if (!fs::exists(path)) fs::create_directory_symlink(config.assetFolder, path);
    config.assetFolder = path;
    // For `Data/X.tsv` the first pass unfolds `assets`, the second `assets/Data`, and `path` ends
    // at the file itself, which is not unfolded.
    for (const fs::path& part : fs::path(file)) {
        UnfoldLink(path);
        fs::create_directory(path);
        path /= part;
    }
    // Removes only the link. Without this, `ReplaceAsset` would write through it into the packaged
    // file.
    fs::remove(path);
    return path;
}

void GameTest::ReplaceAsset(std::string_view file, std::string_view text) {
    std::ofstream(OwnAsset(file), std::ios::binary) << text;
}

void GameTest::RemoveAsset(std::string_view file) {
    OwnAsset(file);
}

void GameTest::UseSettings(const nlohmann::json& settings) {
    config.settingsFile = folder / "settings.json";
    std::ofstream(config.settingsFile) << settings;
}

void GameTest::Tap(std::string_view target) {
    if (!game->RunUntil([&] { return game->CanTap(target); })) {
        // An exception ends the test from inside a helper, where a fatal assertion would only
        // leave the helper.
        throw std::runtime_error(
            fmt::format("{} cannot be tapped; the pages are {}", target, fmt::join(game->Pages(), ", ")));
    }
    game->Tap(target);
}

void GameTest::WaitForPage(std::string_view page, double limit) {
    if (!game->RunUntil([&] { return game->Shows(page); }, limit)) {
        throw std::runtime_error(
            fmt::format("{} did not show; the pages are {}", page, fmt::join(game->Pages(), ", ")));
    }
}

std::vector<std::string> GameTest::TakeFaults() {
    std::vector<std::string> faults = engine::Faults();
    engine::ClearFaults();
    return faults;
}
