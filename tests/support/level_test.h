#pragma once

#include <optional>
#include <string_view>

#include "data/tables/rows.h"
#include "driver/lib/level_player.h"
#include "support/saves.h"

/// A game in which one level, `kLevel`, has the small rows below. Change them before `Launch` or `Start`.
///
///     LayOut({3}, 4);  // three cards on the desk, four in the stock
///     Start("5 6 7", "4");
///     PlayCards("5 6 7");
class LevelTest : public SavedGameTest {
protected:
    static constexpr int kLevel = 4;
    static constexpr int kStartGold = 10000;

    LevelTest();

    /// A row of cards for each layer, lowest first. A card lies on the one of its column in the layer below.
    void LayOut(const std::vector<int>& layers, int stockSize);
    /// Launches the game on these rows and opens the level's start page.
    void OpenStartPage(const Edit& edit = {});
    /// Also taps Play and waits for the first turn. Faces that are given (faces.h) take the place of the library and
    /// lead the stock.
    void Start(std::string_view deskFaces = {}, std::string_view stockFaces = {}, const Edit& edit = {});
    /// Taps the uncovered cards with these faces, in turn. Throws if one is not there or not taken.
    void PlayCards(std::string_view faces);

    static int Gold();
    int ResultTotal() const;

    Progress progress{.level = kLevel, .gold = kStartGold};
    HeldraMapData layout{.id = kLevel};
    HeldraGameConfig rules;
    HeldraCardLibConfig library{kLevel, 20, 1, 2, "3,5|4,5"};
    HeldraHandCardData weights{kLevel, 40, 30, 30, "5", 60, 30, 10, "5"};
    HeldraRedRainConfig rain{kLevel, 0, 0.5f, "4,6", 3, "2", "2,3"};
    HeldraGasBombConfig bomb{kLevel, 0.4f, 0.1f, 0.2f, "0", 10, 8, 5, 4, 2, 20};
    std::optional<LevelPlayer> player;

private:
    template <class Row>
    void UseRow(const Row& row);
};
