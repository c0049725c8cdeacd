/*
 * Builds small pages from XML and checks the bounds, texts, faults and clips that come of them,
 * then checks how text is fitted to a box. The page tests hand their markup to Show, after
 * ReplaceAsset has stored whatever that markup includes or plays, and look nodes up by path in the
 * page returned. The text tests show no page: they start the engine and call TextLayout directly.
 */
#include "support/layout_test.h"

#include <future>

#include "engine/anim/rig.h"
#include "engine/layout/layout.h"
#include "engine/render/text_layout.h"
#include "engine/widgets/text.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Layouts = LayoutTest;

TEST_F(Layouts, AnchorsFollowTheWindowsShape) {
    // A 4:3 window gives a page of 1920 by 1440 with its origin in the middle, so the page's top
    // right corner is (960, 720). The bounds expected below follow from that.
    config.windowSize = {1024, 768};
    const Node& page = Show(R"(<Node name="Page" anchor="stretch">
        <Node name="corner" anchor="top-right" pivot="1 1" pos="-10 -20" size="100 50"/>
        <Node name="inset" anchor="stretch" inset="10 20 30 40"/>
        <Row name="row" spacing="10" fit="true">
          <Node name="a" size="40 40"/><Node name="hidden" size="40 40" active="false"/><Node name="b" size="60 40"/>
        </Row>
      </Node>)");
    game->RunFrames(1);

    // The pivot is the node's own top right corner, placed at (960 - 10, 720 - 20) = (950, 700).
    // The size reaches left and down from there.
    EXPECT_EQ(page.At("corner").WorldBounds(), (Rect{{850, 650}, {950, 700}}));
    // The insets run left, top, right, bottom: -960 + 10, 720 - 20, 960 - 30 and -720 + 40.
    EXPECT_EQ(page.At("inset").WorldBounds(), (Rect{{-950, -680}, {930, 700}}));
    // The inactive node takes neither width nor spacing: the row is 40 + 10 + 60 = 110 wide, from
    // -55 to 55, so b starts at -55 + 50 = -5.
    EXPECT_EQ(page.At("row/b").WorldBounds(), (Rect{{-5, -20}, {55, 20}}));
}

TEST_F(Layouts, AnIncludeTakesParametersOverridesAndChildren) {
    // The include below passes no greeting, so the default after the colon is used.
    ReplaceAsset("Test/Piece.xml", R"(<Text name="piece" size="10 10" text="${greeting:Hello} ${who}"/>)");
    const Node& page = Show(R"(<Node name="Page">
        <Include name="one" src="Test/Piece" who="you" size="30 20"><Node name="extra"/></Include>
      </Node>)");

    EXPECT_EQ(page.Get<Text>("one").GetText(), "Hello you");
    EXPECT_EQ(page.At("one").Size(), Vec2(30, 20));
    EXPECT_TRUE(page.Find("one/extra"));
}

TEST_F(Layouts, ALayoutReadOnAnotherThreadIsMadeOnceLoaded) {
    ReplaceAsset("Test/Piece.xml", R"(<Text name="piece" size="10 10" text="${greeting:Hello} ${who}"/>)");
    ReplaceAsset("Test/Ahead.xml", R"(<Node name="Page"><Include name="one" src="Test/Piece" who="you"/></Node>)");
    Show(R"(<Node name="Page"/>)");
    EXPECT_FALSE(Layout::IsLoaded("Test/Ahead"));
    auto read = std::async(std::launch::async, &Layout::Read, std::string("Test/Ahead"));
    // A future gives its result only once, so this callback must not run twice.
    const Layout* layout = Layout::Load("Test/Ahead", [&] { return read.get(); });
    ASSERT_TRUE(layout);
    EXPECT_TRUE(Layout::IsLoaded("Test/Ahead"));
    EXPECT_EQ(layout->Prototype().Get<Text>("one").GetText(), "Hello you");
    // Once loaded, what is read again is not used.
    EXPECT_EQ(Layout::Load("Test/Ahead", [] { return std::optional<XmlElement>(); }), layout);
}

TEST_F(Layouts, AFaultNamesFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Node name="a" size="wide"/>)", R"(:2: size="wide" is not)"},
        {R"(<Text name="a" colour="#fff"/>)", ":2: unknown attribute colour"},
        {R"(<Picture name="a"/>)", ":2: unknown component Picture"},
        {R"(<Include src="Test/None"/>)", ":2: there is no layout Test/None"},
        {R"(<Include src="Test/Page"/>)", ":2: the includes go round in a circle"},
        {R"(<Node name="a">)", ":3: Start-end tags mismatch"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THROW(Show("<Node name=\"Page\">\n" + line + "\n</Node>\n"), std::runtime_error);
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Test/Page.xml" + reason)));
        Quit();
    }
}

TEST_F(Layouts, ARigClipEndsOnceAndMayStartTheNext) {
    ReplaceAsset("Test/Lid.xml",
                 R"(<Rig><Bone name="lid"/><Clip name="close" length="0.5"/><Clip name="open" length="1"/></Rig>)");
    Rig& rig = Show(R"(<Rig name="Page" src="Test/Lid"/>)").Get<Rig>();
    int opened = 0;
    rig.Play("close", [&] { rig.Play("open", [&] { ++opened; }); });

    // The first clip ends at 0.5 and starts the second, which ends at 1.5, just after this run.
    // The longer run that follows would show a callback called twice.
    game->Run(1.4);
    EXPECT_EQ(opened, 0);
    game->Run(3);
    EXPECT_EQ(opened, 1);
}

TEST_F(Layouts, TextStaysInItsBox) {
    StartEngine();
    const Vec2 box(200, 90);
    for (const bool wrap : {false, true}) {
        for (const char* text :
             {"2,147,483,647 gold coins for a player with a very long name", "同花顺同花顺同花顺同花顺同花顺"}) {
            TextLayout layout;
            layout.Update(text, {.fontSize = 60, .wrap = wrap}, box);
            EXPECT_LT(layout.FontSize(), 60);
            // The slack of 0.01 on both sides allows for rounding in the letter positions.
            for (const auto& letter : layout.Letters())
                EXPECT_TRUE((Rect{Vec2(-0.01f), box}.Contains(letter.pen))) << text;
            EXPECT_LE(layout.End().x, box.x + 0.01f);
        }
    }
}

TEST_F(Layouts, TextThatWouldBeTooSmallIsCutShortInstead) {
    StartEngine();
    const Vec2 box(218, 36);
    const TextStyle style{.fontSize = 30, .minFontSize = 28};
    TextLayout layout;
    // Even at the smallest size allowed the name is too wide, so letters are dropped and an
    // ellipsis ends it.
    layout.Update("Bartholomew Featherstonehaugh-Worthington", style, box);
    EXPECT_EQ(layout.FontSize(), 28);
    ASSERT_THAT(layout.Letters(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(layout.Letters().back().code, U'\u2026');
    EXPECT_LE(layout.End().x, box.x + 0.01f);

    // The same layout is used again, so neither the smaller size nor the ellipsis may linger.
    layout.Update("Bart", style, box);
    EXPECT_EQ(layout.FontSize(), 30);
    EXPECT_EQ(layout.Letters().back().code, U't');
}

}  // namespace
