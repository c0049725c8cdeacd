/*
 * Lets tests of the developer tools launch the game with given settings and both switches
 * overridden, type into fields and drag.
 */
#pragma once

#include "core/platform_util.h"
#include "support/saves.h"

/// The game as the developer build runs it.
class DeveloperTest : public SavedGameTest {
protected:
    void LaunchWith(const nlohmann::json& settings, const Progress& progress = {.level = 4}) {
        // Settings go in before the engine starts; the switches are overridden between that start
        // and the launch.
        UseSettings(settings);
        StartEngine();
        PlatformUtil::OverrideSwitches(true, true);
        LaunchAt(progress);
    }

    void Enter(std::string_view field, std::string_view text) {
        Tap(field);
        game->Type(text);
    }

    // `pixel` is where the pointer ends, not an offset.
    void Drag(std::string_view target, engine::Vec2 pixel) {
        game->Press(Driver::CentreOf(game->At(target)));
        game->Move(pixel);
        game->Release();
    }
};
