/*
 * Checks widgets inside a running engine. Each test gives `Build` one layout, which becomes the
 * asset "Sample", then runs frames or drags and reads positions, scales and children from the
 * nodes.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "support/game_test.h"
#include "ui/widgets/quadel_extensions.h"
#include "ui/widgets/ui_loop_list.h"

using namespace engine;

namespace {

struct UiWidgets : GameTest {
    Node& Build(std::string_view layout) {
        ReplaceAsset("Sample.xml", layout);
        StartEngine();
        return Instantiate("Sample", Scene::Root());
    }

    void Drag(Vec2 step) {
        const Vec2 centre = Screen::WindowSize() / 2.f;
        game->Press(centre);
        // Eight steps of 25 end 200 pixels from the centre. The pointer then rests for half a
        // second, so the release does not follow straight on a movement.
        for (float i = 1; i <= 8; ++i) game->Move(centre + step * i);
        game->Run(0.5);
        game->Release();
    }
};

TEST_F(UiWidgets, DecorationsShrinkOrHideOnSmallScreens) {
    Build(R"(<Node name="n"><GameAdaptScreen/><GameAdaptHide/></Node>)");
    // The scales are steps, not proportions: 720 of 1080 lines would give 0.67, and 540 would give
    // 0.5.
    const std::tuple<Vec2, float, bool> cases[] = {
        {{2400, 1080}, 1, true}, {{1280, 720}, 0.7f, true}, {{960, 540}, 0.4f, false}};
    for (const auto& [screen, scale, shown] : cases) {
        Screen::SetSize(screen);
        const Node& node = Instantiate("Sample", Scene::Root());
        game->RunFrames(1);
        EXPECT_EQ(node.Scale().x, scale);
        EXPECT_EQ(node.IsActive(), shown);
    }
}

// Before the root's scale, `a` spans -100 to 0 on both axes and `touching` begins at x = 0, so
// they share just an edge. `over` lies at (-99, -99), in a corner that `a` would leave if its
// angle counted.
TEST_F(UiWidgets, RectanglesLieAroundTheirPivotsAndMayTouch) {
    const Node& root = Build(R"(<Node name="root" scale="2">
        <Node name="a" size="100 100" pivot="1 1" angle="45"/>
        <Node name="touching" size="100 100" pivot="0 1"/>
        <Node name="over" size="10 10" pos="-99 -99"/></Node>)");
    EXPECT_FALSE(QuadelExtensions::Overlaps(root.At("a"), root.At("touching")));
    EXPECT_TRUE(QuadelExtensions::Overlaps(root.At("a"), root.At("over")));
}

TEST_F(UiWidgets, ANestedListHandsSidewaysDragsToItsPager) {
    const Node& pager = Build(R"(<HitArea name="pager" size="600 600"><ScrollView content="pages" axis="x"/>
        <Node name="pages" size="3000 600">
          <HitArea name="list" size="600 600"><ScrollView content="rows"/><GameChildScrollView/>
            <Node name="rows" size="600 3000"/></HitArea></Node></HitArea>)");
    const Node &pages = pager.At("pages"), &rows = pages.At("list/rows");
    game->RunFrames(1);
    // Upwards, as window y grows downwards, so the y of the rows rises.
    Drag({0, -25});
    const float scrolled = rows.Position().y;
    EXPECT_GT(scrolled, 100);
    EXPECT_EQ(pages.Position().x, 0);
    Drag({25, 0});
    EXPECT_GT(pages.Position().x, 100);
    EXPECT_NEAR(rows.Position().y, scrolled, 1);
}

TEST_F(UiWidgets, ALongListKeepsOnlyTheCellsInView) {
    Node& content = Build(R"(<Node name="viewport" size="200 250">
        <Node name="content" anchor="top" pivot="0.5 1" size="200 0"><VerticalScrollMove columns="2"/>
          <Node name="cell" size="100 100"/></Node></Node>)")
                        .At("content");
    std::vector<int> items(999);
    std::iota(items.begin(), items.end(), 0);
    content.Get<VerticalScrollMove>().InitListData(items,
                                                   [](Node& cell, int item) { cell.SetName(std::to_string(item)); });
    content.SetAnchoredPosition({0, 10000});
    game->RunFrames(1);
    // Moved up by 10000, rows of 100 with two cells each put items 200 and 201 at the top. The
    // view of 250 touches three rows and a fourth is kept as well: eight cells, 200 to 207, beside
    // the one from the layout.
    EXPECT_EQ(content.ChildCount(), 1 + 8);
    // The viewport's top is at y = 125, so its first row is centred at 125 - 50 = 75.
    EXPECT_EQ(content.At("201").WorldPosition(), Vec2(50, 75));
    EXPECT_TRUE(content.Find("207"));
}

}  // namespace
