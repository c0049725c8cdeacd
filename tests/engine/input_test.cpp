/*
 * Sends taps, drags and text to small pages made from markup, and checks which node takes them and
 * what the widgets make of them. Show builds a page under the name Page, where the paths begin.
 * game->Tap returns the path of the node that took the tap, which need not be the one aimed at.
 */
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/layout_test.h"

using namespace engine;

namespace {

using Pointer = LayoutTest;

TEST_F(Pointer, TheTopmostGraphicTakesTheTap) {
    // The covers come after the button, and the tap aims at its centre. An image there takes the
    // tap unless its own or its group's hit is off, or its canvas is ordered below. The clip spans
    // 30 to 50 across, so its large image does not reach the centre. The bar lies 60 * 1.414 = 85
    // from the centre and is 100 long to each side: turned by 45 it passes over the centre, turned
    // by -45 it misses.
    const std::pair<std::string, std::string> covers[] = {
        {R"(<Image name="cover" size="50 50"/>)", "Page/cover"},
        {R"(<Image name="cover" size="50 50" hit="false"/>)", "Page/button"},
        {R"(<Image name="cover" size="50 50"><Canvas order="-1"/></Image>)", "Page/button"},
        {R"(<Group name="group" hit="false"><Image name="cover" size="50 50"/></Group>)", "Page/button"},
        {R"(<Clip name="clip" pos="40 0" size="20 20"><Image name="cover" size="200 200"/></Clip>)", "Page/button"},
        {R"(<Image name="cover" pos="60 60" size="200 10" angle="45"/>)", "Page/cover"},
        {R"(<Image name="cover" pos="60 60" size="200 10" angle="-45"/>)", "Page/button"},
    };
    for (const auto& [cover, taker] : covers) {
        Node& page = Show(R"(<Node name="Page"><Button name="button"><Image name="face" size="90 90"/></Button>)" +
                          cover + "</Node>");
        bool clicked = false;
        page.Get<Button>("button").onClick.Add(page, [&] { clicked = true; });
        EXPECT_EQ(game->Tap("Page/button"), taker) << cover;
        EXPECT_EQ(clicked, taker == "Page/button") << cover;
        // Each cover gets a page and an engine of its own.
        Quit();
    }
}

TEST_F(Pointer, DraggingAListScrollsItAndDoesNotClickItsRow) {
    Node& page = Show(R"(<ScrollView name="Page" size="400 400" content="view/rows"><Clip name="view" anchor="stretch">
        <Image name="rows" anchor="top" pivot="0.5 1" size="400 1000"><Button/></Image></Clip></ScrollView>)");
    page.Get<Button>("view/rows").onClick.Add(page, [] { FAIL(); });
    const auto& list = page.Get<ScrollView>();

    game->Press({960, 700});
    for (const float y : {660, 620, 580}) game->Move({960, y});
    game->Release();
    // The rows are 1000 - 400 = 600 taller than the view, so dragging 120 pixels takes the
    // position from 1 at the top to about 0.8.
    const float released = list.NormalizedPosition().y;
    EXPECT_LT(released, 0.85);
    game->Run(0.1);
    EXPECT_LT(list.NormalizedPosition().y, released) << "it glides on";
    game->Run(5);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 0.001) << "and comes to rest at its end";
}

TEST_F(Pointer, FieldsSlidersAndDropdownsTakeValues) {
    Node& page = Show(R"(<Node name="Page">
        <HitArea name="field" pos="0 300" size="300 80"><InputField label="label" max-length="3"/><Text name="label"/></HitArea>
        <HitArea name="slider" size="400 80"><Slider min="0" max="10" whole="true"/></HitArea>
        <HitArea name="choice" pos="0 -200" size="300 80">
          <Dropdown options="red|green" label="label" list="list" item="list/item"/><Text name="label"/>
          <Column name="list" pos="0 -150">
            <HitArea name="item" size="300 60" active="false"><Button/><Text name="label"/></HitArea>
          </Column>
        </HitArea></Node>)");
    std::string entered;
    page.Get<InputField>("field").onEndEdit.Add(page, [&](const std::string& text) { entered = text; });

    Tap("Page/field");
    // The line break is dropped and the bad byte becomes U+FFFD. That makes three characters, the
    // longest allowed, so the "!" is cut off.
    page.Get<InputField>("field").SetText("é\n岛\xff!");
    // This one tap ends the edit and sets the slider. The slider begins at pixel 760 and is 400
    // wide, so (1085 - 760) / 400 * 10 = 8.1, rounded to 8.
    game->TapAt({1085, 540});
    EXPECT_EQ(entered, "é岛\uFFFD");
    EXPECT_EQ(page.Get<Slider>("slider").Value(), 8);

    Tap("Page/choice");
    // The items made from the inactive template are numbered from 0, so Item 1 is "green".
    Tap("Page/choice/list/Item 1");
    EXPECT_EQ(game->TextOf("Page/choice/label"), "green");
}

}  // namespace
