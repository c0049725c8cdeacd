/*
 * Plays levels 1 to 5 in order on one save whose tutorial steps are all open again, and checks
 * that each step is completed and that no spotlight stops the player from finishing.
 */
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "driver/lib/level_player.h"
#include "features/guide/guide_step.h"
#include "map/path/open_level.h"
#include "support/saves.h"

using TutorialLevels = SavedGameTest;

TEST_F(TutorialLevels, TeachEveryStepOfARoundAndNeverLockThePlayerIn) {
    using enum GuideStep;
    const std::array steps{PlayCard, DrawCard, WildCard, Undo, LinkBar, PokerHand};
    LaunchAt({.level = 1}, [&](PreparedSave& save) {
        // The save would otherwise count these steps as done. The first-use flags are cleared with
        // them, so that the player appears new to the steps.
        for (GuideStep step : steps) std::erase(save.player.GuideCompelete, static_cast<int>(step));
        auto& flags = *save.player.PlayerFirstAnalyticsData;
        flags.ControlOne = flags.ControlTwo = flags.ControlThree = flags.UseFallBack = false;
    });
    LevelPlayer player(*game);
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        game->Run(3);
        ShowStartPage(level);
        Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
        // The undo is taught after a play that was missed.
        while (level == 4 && !game->Shows("GameGuideView") && player.WaitForTurn()) ASSERT_TRUE(player.Draw());
        // A level that cannot be played to its end fails here and stops the run, since the later
        // levels build on the same progress.
        ASSERT_TRUE(player.PlayLevel(10));
        player.ReturnToMap();
    }
    for (GuideStep step : steps) {
        EXPECT_TRUE(PlayMgr().GetGuideStepCompeleted(step)) << static_cast<int>(step);
    }
}
