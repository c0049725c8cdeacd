#pragma once

#include "data/records/player_data.h"
#include "data/records/player_game_data.h"

/// A player who has won every level before `level`.
struct Progress {
    int level = 1;
    int gold = 50000;
    int items = 0;  ///< Of each booster and ticket.
    int stars = 3;  ///< On each level won.
    /// With it, the tips and scripted deals of this level and later ones are still to come. Without it, none is, and
    /// no page opens by itself today.
    bool tutorial = false;
};

/// The two records of such a player, to start far into the game. It needs a running engine, for the tables, the clock
/// and the data folder, but no scene.
struct PreparedSave {
    explicit PreparedSave(const Progress& progress);

    /// Replaces the save files. Throws if it cannot.
    void Write() const;

    HeldraPlayerData player;
    HeldraPlayerGameData game;
};
