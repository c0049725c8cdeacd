#include <functional>

#include "cardplay/deal/game_level_manager.h"
#include "core/game_const_config.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/anim/rig.h"
#include "map/branch/game_branch_level_view.h"
#include "map/island/game_island_view.h"
#include "map/path/game_level_item.h"
#include "support/saves.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// What a marker shows, its stars included.
Rect Shown(const Node& node) {
    Rect shown = node.WorldBounds();
    for (const Node* child : node.Children()) {
        if (const Rect inner = Shown(*child); child->IsActiveSelf() && !inner.IsEmpty()) shown = shown.Union(inner);
    }
    return shown;
}

using Hop = std::function<void(const GameLevelItem&)>;

/// Hops the arrow of `layer` to each of its markers, and looks at where it comes to rest. Gives the number of stops.
int ExpectEveryStopClear(Driver& game, const Node& layer, const Hop& hop) {
    const Node& arrow = layer.At("LevelArrow");
    const std::vector<Node*> markers = layer.At("LevelRoot").Children();
    for (const Node* marker : markers) {
        hop(marker->Get<GameLevelItem>());
        game.Run(0.6);
        const Rect covered = arrow.WorldTransform().Bounds(arrow.Get<Rig>().BoundsOver("guide"));
        EXPECT_GT(std::min(covered.Size().x, covered.Size().y), 40) << "the arrow has no size";
        EXPECT_LT(glm::distance(arrow.WorldPosition(), marker->WorldPosition()), 50) << "not on " << marker->Name();
        for (const Node* other : markers) {
            EXPECT_TRUE(other == marker || covered.Intersection(Shown(*other)).IsEmpty())
                << "on " << marker->Name() << " it covers " << other->Name();
        }
    }
    return static_cast<int>(markers.size());
}

}  // namespace

using ArrowPlacement = SavedGameTest;

TEST_F(ArrowPlacement, OnNoMarkerOfAnyIslandOrBranchDoesTheArrowCoverAnother) {
    LaunchAt({.level = GameConstConfig::MaxLevel});
    int stops = 0;
    for (int island = 1; island <= 9; ++island) {
        PageMgr::CloseAndDestroyPage<GameIsLandView>(true);
        PlayMgr().selectMapId = island;
        PageMgr::ShowPage<GameIsLandView>();
        game->Run(1);
        auto* page = PageMgr::GetPageByName<GameIsLandView>();
        stops += ExpectEveryStopClear(*game, game->At("GameIsLandView/GameIslandLayer/GameLayer"),
                                      [page](const GameLevelItem& marker) { page->PlayMoveTargetByArrow(marker, {}); });

        for (const HeldraBranchLevelConfig& branch : LevelMgr().GetAllBranchLevelConfig()) {
            if (branch.mapId != island) continue;
            SCOPED_TRACE("branch " + std::to_string(branch.id));
            PageMgr::ShowPage<GameBranchLevelView>(&branch, Handle<GameIsLandView>(*page));
            game->Run(1);
            auto* branchPage = PageMgr::GetPageByName<GameBranchLevelView>();
            stops += ExpectEveryStopClear(
                *game, game->At("GameBranchLevelView/PanelArea/BackGround"),
                [branchPage](const GameLevelItem& marker) { branchPage->PlayMoveTargetByArrow(marker, {}); });
            PageMgr::CloseAndDestroyPage<GameBranchLevelView>(true);
        }
    }
    // Each level on its marker, and each branch by its root as well.
    EXPECT_EQ(stops, GameConstConfig::MaxLevel + std::ssize(LevelMgr().GetAllBranchLevelConfig()));
}
