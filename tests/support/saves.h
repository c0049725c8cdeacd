#pragma once

#include <functional>

#include "driver/lib/prepared_save.h"
#include "support/game_test.h"

/// A `GameTest` that can start far into the game.
///
///     LaunchAt({.level = 20, .gold = 900}, [](PreparedSave& save) { save.game.PiggyBankData->SaveGold = 50; });
class SavedGameTest : public GameTest {
protected:
    using Edit = std::function<void(PreparedSave&)>;

    /// Starts the engine if need be, and writes the save files.
    void Prepare(const Progress& progress, const Edit& edit = {}) {
        if (!game) StartEngine();
        PreparedSave save(progress);
        if (edit) edit(save);
        save.Write();
    }

    void LaunchAt(const Progress& progress, const Edit& edit = {}) {
        Prepare(progress, edit);
        Launch();
    }
};
