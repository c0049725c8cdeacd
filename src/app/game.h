#pragma once

#include <string>

#include "engine/engine.h"

inline constexpr const char* kDefaultScene = "GameLaunch";

/// Found from the program's own place: build/assets in the source tree, share/heldra-solitaire once installed.
std::filesystem::path DefaultAssetFolder();

/// The engine with the game's scenes and layout components known to it.
class Game {
public:
    /// Fills in the folders that `config` leaves empty. No scene is loaded yet. Throws `engine::StartError`.
    explicit Game(engine::Config config);

    /// Throws `engine::StartError` for an unknown scene.
    void Start(const std::string& scene = kDefaultScene);

    engine::Engine& GetEngine() { return engine_; }

private:
    engine::Engine engine_;
};
