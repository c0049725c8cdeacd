/*
 * Taps at a button while another node covers it, to pin down which of the two gets the press.
 * `Build` replaces both page assets, starts the engine and hangs the pages under layers of
 * `UIRoot`. The tests then compare the path that `Tap` returns, where an empty one means that
 * nothing was hit.
 */
#include <gmock/gmock.h>

#include "engine/layout/layout.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"
#include "support/game_test.h"
#include "ui/ui_root.h"

using namespace engine;

namespace {

using Layer = Handle<Node> UIRoot::*;

struct Touch : GameTest {
    /// A button in the normal layer, and over it `cover` in `layer`.
    Node& Build(std::string_view cover, Layer layer) {
        ReplaceAsset("Test/Page.xml",
                     R"(<Node name="Page"><Button name="button"><Image name="face" size="90 90"/></Button></Node>)");
        ReplaceAsset("Test/Cover.xml", fmt::format(R"(<Node name="Cover">{}</Node>)", cover));
        StartEngine();
        UIRoot& root = UIRoot::Instance();
        // `PageRoot` makes paths start at this node, so the tests can say "Page/button" without
        // naming the layers above it.
        Instantiate("Test/Page", *root.normalRoot).Add<PageRoot>();
        Node& page = Instantiate("Test/Cover", *(root.*layer));
        page.Add<PageRoot>();
        return page.At("cover");
    }
};

TEST_F(Touch, EachLayerOffersWhatLiesOnTopOfItAndTheHighestLayerTakesTheTap) {
    const char* const image = R"(<Image name="cover" size="50 50"/>)";
    const char* const mirrored = R"(<Image name="cover" size="50 50" scale="-1 1"/>)";
    const struct {
        const char* cover;
        Layer layer;
        const char* taker;
    } cases[] = {
        {image, &UIRoot::normalRoot, "Cover/cover"},
        {image, &UIRoot::maskRoot, "Cover/cover"},
        {image, &UIRoot::buildingTipsRoot, "Page/button"},
        {R"(<Image name="cover" size="50 50" hit="false"/>)", &UIRoot::maskRoot, "Page/button"},
        // What shows its back keeps the tap from what lies under it in its layer, and from nothing else.
        {mirrored, &UIRoot::normalRoot, ""},
        {mirrored, &UIRoot::popupRoot, "Page/button"},
    };
    for (const auto& [cover, layer, taker] : cases) {
        Build(cover, layer);
        EXPECT_EQ(game->Tap("Page/button"), taker) << cover;
        // `Build` starts an engine on each pass, so the one from this case has to go first.
        Quit();
    }
}

TEST_F(Touch, AGraphicThatIsSwitchedOffIsNeverHit) {
    // Only the image is switched off and its node stays active, so this differs from a hidden
    // node. The tap must still fall through to the button.
    Build(R"(<Image name="cover" size="50 50"/>)", &UIRoot::normalRoot).Get<Image>().SetEnabled(false);
    EXPECT_EQ(game->Tap("Page/button"), "Page/button");
}

}  // namespace
