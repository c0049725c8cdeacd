/*
 * Opens the level page for islands 1 to 5 in one launch and checks which scenery node it has.
 */
#include "cardplay/level_page/game_view.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "support/saves.h"
#include "ui/page_mgr.h"

using DeskScenery = SavedGameTest;

TEST_F(DeskScenery, EachOfTheFirstFourIslandsShowsItsOwn) {
    LaunchAt({.level = 4});
    const std::string sceneries[] = {"SpineMap1", "SpineMap2", "Effect", "SpineMap4"};
    for (int island = 1; island <= 5; ++island) {
        PlayMgr().selectMapId = island;
        PageMgr::ShowPage<GameView>();

        for (int owner = 1; const std::string& scenery : sceneries) {
            // `owner` counts along with the sceneries, so island 5 matches none and must show none
            // of the four.
            EXPECT_EQ(game->Find("GameView/GameEffectArea/" + scenery) != nullptr, owner++ == island) << scenery;
        }
        // Destroyed, so that the next pass builds the page anew for its own selectMapId.
        PageMgr::CloseAndDestroyPage<GameView>(true);
    }
}
