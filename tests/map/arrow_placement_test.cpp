/*
 * Measures in painted pixels whether the arrow that hops between level markers ever lies over a
 * marker that it does not point at. Painted draws a node's graphics into a list and takes the
 * rectangle around their triangles. MarkersPainted collects one such rectangle per marker while
 * they stand still, and Covered follows the arrow through a bounce and intersects its rectangle
 * with those. ExpectEveryStopClear ties these together for one page; the tests differ in how they
 * send the arrow to its stops.
 */
#include <functional>

#include "cardplay/deal/game_level_manager.h"
#include "core/game_const_config.h"
#include "engine/anim/rig.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "engine/render/textures.h"
#include "engine/scene/drawing_order.h"
#include "engine/scene/screen.h"
#include "engine/widgets/graphic.h"
#include "map/branch/game_branch_level_view.h"
#include "map/path/game_level_item.h"
#include "support/island_test.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// Where graphics are painted, in window pixels, read from the triangles that they give a list; so measured, as a
/// player sees them, rather than from the bounds that the arrow steers by.
class Painted {
public:
    // One frame is opened on the textures before any drawing, at the ratio of window width to
    // screen width, and serves all later measurements of this object.
    Painted() { textures_.BeginFrame(Screen::WindowSize().x / Screen::Size().x, true); }

    // Draws the enabled graphics of this one node, not those of its children, and returns the
    // bounds of the triangles. Each call clears the list first, so that nothing of the node before
    // is left in the result.
    Rect Of(const Node& node, const Rect& rect, const Transform& toWorld) {
        list_.Clear();
        // The clip is far larger than a window, so that what lies partly outside the window is
        // still measured whole.
        list_.SetClip(Rect::Around({}, Vec2(1e9f)));
        Painter painter(list_, textures_, glyphs_);
        painter.transform = toWorld;
        for (const auto& component : node.Components()) {
            if (Graphic* graphic = component->IsEnabled() ? component->AsGraphic() : nullptr)
                graphic->Draw(painter, rect);
        }
        // Without this the inverted start values below would come back as a rectangle. The default
        // one is empty, and Joined skips it.
        if (list_.Vertices().empty()) return {};
        // The corners start the wrong way round, so that the first vertex replaces both.
        Vec2 low(1e9f), high(-1e9f);
        for (const SDL_Vertex& vertex : list_.Vertices()) {
            low = glm::min(low, Vec2(vertex.position.x, vertex.position.y));
            high = glm::max(high, Vec2(vertex.position.x, vertex.position.y));
        }
        return {low, high};
    }

private:
    // The order of these members matters: each is built from the one before it, and they are
    // destroyed in reverse, the renderer ahead of its surface. The surface can be small because
    // the measurement reads vertices and not pixels.
    SdlPointer<SDL_Surface> surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlPointer<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    Textures textures_{renderer_.get()};
    Glyphs glyphs_{textures_};
    DrawList list_;
};

// An empty rectangle is left out of the union, so that a default one does not pull the result
// towards the origin.
Rect Joined(const Rect& one, const Rect& other) {
    return one.IsEmpty() ? other : other.IsEmpty() ? one : one.Union(other);
}

/// What each marker of `layer` paints, with its stars and its number.
std::map<const Node*, Rect> MarkersPainted(const Node& layer, Painted& painted) {
    const Node& root = layer.At("LevelRoot");
    std::map<const Node*, Rect> markers;
    for (const PlacedNode& placed : NodesInDrawingOrder(PlaceFor::Drawing)) {
        // Climbs from the drawn node to the direct child of LevelRoot that holds it. A node from
        // elsewhere in the scene ends at null and is skipped.
        const Node* marker = placed.node;
        while (marker && marker->Parent() != &root) marker = marker->Parent();
        if (!marker || placed.alpha <= 0) continue;
        // The first access to a marker creates an empty rectangle, which the join then replaces
        // with what was painted.
        markers[marker] = Joined(markers[marker], painted.Of(*placed.node, placed.rect, placed.toWorld));
    }
    return markers;
}

/// The markers but `own` that the arrow of `layer` paints over at some moment of its bounce, which lasts a second.
std::vector<std::string> Covered(Driver& game, const Node& layer, const std::map<const Node*, Rect>& markers,
                                 const Node* own, Painted& painted) {
    const Node& arrow = layer.At("LevelArrow");
    Rect covered;
    // Twelve steps of a twelfth of a second make up the whole bounce. The positions are joined
    // into one rectangle, so a marker that lies between two of them counts as covered too.
    for (int moment = 0; moment < 12; ++moment) {
        game.Run(1.0 / 12);
        covered = Joined(covered, painted.Of(arrow, {}, arrow.WorldTransform()));
    }
    // An arrow that painted nothing would cover nothing and pass, so it must first measure more
    // than 40 pixels both ways.
    EXPECT_GT(std::min(covered.Size().x, covered.Size().y), 40) << "the arrow has no size";
    std::vector<std::string> names;
    for (const auto& [marker, shown] : markers) {
        // A null `own` equals no marker, so then each of them is checked.
        if (marker != own && !covered.Intersection(shown).IsEmpty()) names.push_back(marker->Name());
    }
    return names;
}

using Hop = std::function<void(const GameLevelItem&)>;

/// Hops the arrow of `layer` to each of its markers in turn. Gives the number of stops.
int ExpectEveryStopClear(Driver& game, const Node& layer, const Hop& hop) {
    const std::vector<Node*> markers = layer.At("LevelRoot").Children();
    Painted painted;
    // Measured once, ahead of the first hop, which is enough as long as hopping does not move the
    // markers.
    const std::map<const Node*, Rect> shown = MarkersPainted(layer, painted);
    for (const Node* marker : markers) {
        hop(marker->Get<GameLevelItem>());
        // Gives the hop time to end. The distance check then proves the arrival, as an arrow left
        // somewhere else could also be clear of the markers.
        game.Run(0.6);
        EXPECT_LT(glm::distance(layer.At("LevelArrow").WorldPosition(), marker->WorldPosition()), 50)
            << "not on " << marker->Name();
        EXPECT_THAT(Covered(game, layer, shown, marker, painted), IsEmpty()) << "on " << marker->Name();
    }
    return static_cast<int>(markers.size());
}

}  // namespace

using ArrowPlacement = SavedGameTest;

TEST_F(ArrowPlacement, OnNoMarkerOfAnyIslandOrBranchDoesTheArrowCoverAnother) {
    LaunchAt({.level = GameConstConfig::MaxLevel});
    // Adds up the stops of all pages, so that the total at the end reveals an island or branch
    // that was passed over.
    int stops = 0;
    for (int island = 1; island <= 9; ++island) {
        // The page of the island before goes first, so that ShowPage starts anew with the id
        // chosen below.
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
            // Closed again before the next page is shown, so that one branch at a time lies over
            // the island.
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
    // Makes sure that the arrow rests at the box, within one unit, since the check below would say
    // nothing about this stop otherwise.
    ASSERT_LT(
        glm::distance(layer.At("LevelArrow").WorldPosition(), layer.At("BoxTargetRoot/targetPos1").WorldPosition()), 1);
    Painted painted;
    // The arrow points at a box here, so no marker is its own and null is passed: even that of
    // level 2 must stay clear.
    EXPECT_THAT(Covered(*game, layer, MarkersPainted(layer, painted), nullptr, painted), IsEmpty());
}
