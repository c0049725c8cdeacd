#include <functional>

#include "cardplay/deal/game_level_manager.h"
#include "core/game_const_config.h"
#include "engine/anim/rig.h"
#include "map/branch/game_branch_level_view.h"
#include "map/path/game_level_item.h"
#include "support/island_test.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// What a marker shows, its stars included.
Rect Shown(const Node& node) {
    Rect shown = node.WorldBounds();
    for (const Node* child : node.Children()) {
        if (const Rect inner = Shown(*child); child->IsActiveSelf() && !inner.IsEmpty()) shown = shown.Union(inner);
    }
    return shown;
}

/// The markers of `layer` but `own` that its arrow covers at any moment of its bounce.
std::vector<std::string> Covered(const Node& layer, const Node* own) {
    const Node& arrow = layer.At("LevelArrow");
    const Rect covered = arrow.WorldTransform().Bounds(arrow.Get<Rig>().BoundsOver("guide"));
    EXPECT_GT(std::min(covered.Size().x, covered.Size().y), 40) << "the arrow has no size";
    std::vector<std::string> markers;
    for (const Node* marker : layer.At("LevelRoot").Children()) {
        if (marker != own && !covered.Intersection(Shown(*marker)).IsEmpty()) markers.push_back(marker->Name());
    }
    return markers;
}

using Hop = std::function<void(const GameLevelItem&)>;

/// Hops the arrow of `layer` to each of its markers in turn. Gives the number of stops.
int ExpectEveryStopClear(Driver& game, const Node& layer, const Hop& hop) {
    const std::vector<Node*> markers = layer.At("LevelRoot").Children();
    for (const Node* marker : markers) {
        hop(marker->Get<GameLevelItem>());
        game.Run(0.6);
        EXPECT_LT(glm::distance(layer.At("LevelArrow").WorldPosition(), marker->WorldPosition()), 50)
            << "not on " << marker->Name();
        EXPECT_THAT(Covered(layer, marker), IsEmpty()) << "on " << marker->Name();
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

using ArrowAtABox = IslandTest;

TEST_F(ArrowAtABox, CoversNoMarkerEither) {
    // The first box's stop lies right under the marker of level 2, which it follows.
    ReplaceAsset("Data/HeldraBoxPosConfig.tsv",
                 "id\tboxPos\tmoveBoxPos\tboxId\n"
                 "1\t-500,-150|-300,200|100,200\t-500,-105|-300,245|100,245\t1,2,3\n"
                 "2\tnull\tnull\tnull\n");
    LaunchAt({.level = 2});
    ReturnFromWinning(2);
    game->Run(1.6);
    const Node& layer = game->At("GameIsLandView/GameIslandLayer/GameLayer");
    ASSERT_LT(
        glm::distance(layer.At("LevelArrow").WorldPosition(), layer.At("BoxTargetRoot/targetPos1").WorldPosition()), 1);
    EXPECT_THAT(Covered(layer, nullptr), IsEmpty());
}
