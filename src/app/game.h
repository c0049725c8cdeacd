#pragma once

#include <string>

#include "engine/engine.h"

inline constexpr const char* kDefaultScene = "GameLaunch";

/// The engine with the game's scenes and layout components known to it.
class Game {
public:
    /// Fills in the folders that `config` leaves empty. No scene is loaded yet. Throws `engine::StartError`.
    explicit Game(engine::Config config);

    /// Throws `engine::StartError` for an unknown scene or a broken first layout.
    void Start(const std::string& scene = kDefaultScene);

    engine::Engine& GetEngine() { return engine_; }

private:
    engine::Engine engine_;
};
