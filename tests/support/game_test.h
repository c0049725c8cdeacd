#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver/lib/driver.h"
#include "driver/lib/scratch_folder.h"

/// A running engine on a fresh data folder, with a fixed seed, clock and time zone.
/// A fault (an exception in a callback, a missing asset) fails the test unless it calls `TakeFaults`.
///
///     TEST_F(Shop, Opens) { Launch(); Tap("GameIsLandView/UILayer/goldArea");
///     EXPECT_TRUE(game->Shows("GameShopView")); }
class GameTest : public testing::Test {
protected:
    /// Monday 2026-03-02, 12:00 UTC.
    static constexpr double kStartTime = 1772452800;

    GameTest();
    ~GameTest() override;

    /// Starts the engine with no scene: for tests of one piece, and to prepare the stand-ins before `Launch`.
    void StartEngine();
    /// Starts the game, and the engine first if need be, and runs until the loading page has gone.
    void Launch();
    /// Closes the app as its window would. The clock keeps its place for the next start.
    void Quit();
    void Restart();

    /// Before the engine starts: puts `text` in place of a baked file, such as "Data/HeldraConstConfig.tsv".
    void ReplaceAsset(std::string_view file, std::string_view text);
    void RemoveAsset(std::string_view file);
    /// Before the engine starts: merges this object over the packaged settings.
    void UseSettings(const nlohmann::json& settings);

    /// Waits until the target is a button that would answer and that nothing covers, then taps it. Throws if it never
    /// is.
    void Tap(std::string_view target);
    /// Throws if the page does not show within `limit` seconds.
    void WaitForPage(std::string_view page, double limit = 10);
    std::vector<std::string> TakeFaults();

    const ScratchFolder scratch;
    /// Goes with the test. The data folder lies in it.
    const std::filesystem::path folder = scratch.Path();
    /// What the next start of the engine uses.
    engine::Config config;
    std::unique_ptr<Driver> game;

private:
    /// The test's own copy of the assets, made of links.
    std::filesystem::path OwnAsset(std::string_view file);
};
