/*
 * Checks how `PageMgr` builds, stacks, animates, updates and destroys pages, along with toasts,
 * the click block and the loading mask. The sample pages share one small layout and differ in
 * layer and opening mode; they note their callbacks in `steps`, which tests compare as text. The
 * fixture starts the engine without launching the game, so a `Ticker` node passes each frame on to
 * `PageMgr`. Time moves only when a test runs frames, so the durations in the tests are game time.
 */
#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/timers/timer_mgr.h"
#include "engine/core/routine.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "ui/page_mgr.h"
#include "ui/pages/mask_loading_view.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;
using namespace testing;

namespace {

// The two labels share a name so that a lookup by path has to choose one. The buttons share a name
// too, but have different parents, so their paths differ. `Content` rests at y = 100, which lets a
// test tell its own position from zero after a slide.
constexpr const char* kLayout = R"(
<Node name="page" anchor="stretch">
  <Node name="Content" pos="0 100">
    <Text name="label" size="200 50" text="first"/>
    <Text name="label" size="200 50" text="second"/>
  </Node>
  <Node name="left" pos="-300 0"><Image name="btn" size="100 100"><Button/></Image></Node>
  <Node name="right" pos="300 0"><Image name="btn" size="100 100"><Button/></Image></Node>
</Node>)";

// Kind and mode are template parameters so that each page below is a type of its own, the key by
// which `PageMgr` shows, closes and finds it.
template <UIType kType, UIMode kMode>
struct Sample : UIPage {
    Sample() : UIPage(kType, kMode) { uiPath = "Sample"; }
    void Awake(Node& go) override {
        UIPage::Awake(go);
        steps += "awake ";
    }
    void Active() override {
        UIPage::Active();
        steps += "active ";
    }
    // Without data this notes "refresh()", so a refresh with nothing to show can be told from no
    // refresh at all.
    void Refresh() override { steps += "refresh(" + DataOr<std::string>(0, "") + ") "; }

    std::string steps;
};

struct Plain : Sample<UIType::Normal, UIMode::DoNothing> {};
struct Popping : Sample<UIType::Normal, UIMode::TweeloFadeScale> {};
struct Sliding : Sample<UIType::Normal, UIMode::TweeloUpDown> {};
struct Popup : Sample<UIType::PopUp, UIMode::Tweelo> {};

struct Ticker : Component {
    void Update(float deltaTime) override { PageMgr::Update(deltaTime); }
};

struct Pages : GameTest {
    Pages() {
        ReplaceAsset("Sample.xml", kLayout);
        StartEngine();
        Node::Create("ticker").Add<Ticker>();
    }
};

TEST_F(Pages, AreBuiltOnceAndRefreshedOnlyWithData) {
    // The steps trace as follows: "a" builds, activates and refreshes; the call without data on an
    // open page adds nothing; "b" only refreshes; after the close, showing again activates and
    // refreshes with empty data, but does not build again.
    Plain& page = PageMgr::ShowPage<Plain>("a");
    PageMgr::ShowPage<Plain>();
    PageMgr::ShowPage<Plain>("b");
    PageMgr::ClosePage<Plain>();
    EXPECT_THAT(game->Pages(), IsEmpty());
    PageMgr::ShowPage<Plain>();
    EXPECT_EQ(page.steps, "awake active refresh(a) refresh(b) active refresh() ");
    EXPECT_EQ(page.Get<Text>("Content/label").GetText(), "first");
    EXPECT_THROW(page.At("Content/nothing"), std::out_of_range);
    // `Refresh` asks for a string, so an int as data makes the call throw.
    EXPECT_THROW(PageMgr::ShowPage<Plain>(7), std::invalid_argument);

    PageMgr::CloseAndDestroyPage<Plain>();
    // A destroyed page is built from scratch, so "awake" is back. `page` refers to the old object
    // and must not be used from here on. The frame after it shows that only one `Plain` is left.
    EXPECT_EQ(PageMgr::ShowPage<Plain>().steps, "awake active refresh() ");
    game->RunFrames(1);
    EXPECT_THAT(game->Pages(), ElementsAre("Plain"));
}

TEST_F(Pages, PileUpByLayerAndEndTheirAnimationsAtRest) {
    const Popup& popup = PageMgr::ShowPage<Popup>();
    const Popping& popping = PageMgr::ShowPage<Popping>();
    const Sliding& sliding = PageMgr::ShowPage<Sliding>();
    // `Popup` was shown first but is listed last, because its layer counts before the order of
    // showing. The two normal pages keep that order.
    EXPECT_THAT(game->Pages(), ElementsAre("Popping", "Sliding", "Popup"));
    game->Run(0.14);
    // The opening overshoots: at 0.14 seconds the scale is above 1.05, and by 0.34 it is back at
    // exactly 1.
    EXPECT_GT(popping.GetNode().Scale().x, 1.05f);
    game->Run(0.2);
    EXPECT_EQ(popping.GetNode().Scale(), Vec2(1));
    EXPECT_EQ(popping.GetNode().Get<Group>().alpha, 1);
    EXPECT_EQ(popup.At("Content").Scale(), Vec2(1));
    // The slide ends at the height given in the layout, not at 0.
    EXPECT_EQ(sliding.At("Content").AnchoredPosition().y, 100);

    PageMgr::ClosePage<Sliding>();
    // A closing page stays active while its animation runs and leaves the list only afterwards.
    EXPECT_TRUE(sliding.isActive());
    game->Run(0.2);
    EXPECT_THAT(game->Pages(), ElementsAre("Popping", "Popup"));
}

TEST_F(Pages, ClosingTheTopOfTheStackBringsBackAHiddenPageBelow) {
    // Hidden directly and not closed, so the page keeps its place in the stack. Destroying the one
    // above brings it back without another `ShowPage`.
    PageMgr::ShowPage<Popping>().Hide();
    PageMgr::ShowPage<Sliding>();
    PageMgr::CloseAndDestroyPage<Sliding>(true);
    EXPECT_THAT(game->Pages(), ElementsAre("Popping"));
}

/// Notes its updates, and runs a step of its own in its first.
template <int kNumber>
struct Counted : Sample<UIType::Normal, UIMode::DoNothing> {
    // `heard` must be set before the first update, as it is used without a check.
    void Update(float) override {
        (*heard) += std::to_string(kNumber);
        // The exchange empties `step` before the call, so it runs a single time. The function is
        // held in a local variable while it runs, so it does not depend on the member.
        if (auto once = std::exchange(step, {})) once();
    }
    std::string* heard = nullptr;
    std::function<void()> step;
};

TEST_F(Pages, TheFramesPassSeesThePagesThatAnUpdateAddsOrDestroys) {
    std::string heard;
    auto& first = PageMgr::ShowPage<Counted<1>>();
    PageMgr::ShowPage<Counted<2>>().heard = &heard;
    PageMgr::ShowPage<Counted<3>>().heard = &heard;
    first.heard = &heard;
    // Runs inside the first page's update, in the middle of the pass. Page 2 is gone before its
    // turn and page 4 joins the same pass, hence "134".
    first.step = [&] {
        PageMgr::CloseAndDestroyPage<Counted<2>>();
        PageMgr::ShowPage<Counted<4>>().heard = &heard;
    };
    PageMgr::Update(0.1f);
    EXPECT_EQ(heard, "134");
    PageMgr::ClosePage<Counted<3>>();
    // Page 3 is closed and gets no update, so this pass adds "14". No frames are run in this test,
    // so the `Ticker` adds nothing of its own.
    PageMgr::Update(0.1f);
    EXPECT_EQ(heard, "13414");
}

TEST_F(Pages, OneWithoutALayoutStaysRegisteredAndClosed) {
    // Sets no `uiPath`, and the reported fault names the path that was tried. The page remains
    // registered though it has nothing to show, until it is destroyed.
    struct Lost : UIPage {
        Lost() : UIPage(UIType::Normal, UIMode::TweeloScale) {}
    };
    EXPECT_FALSE(PageMgr::ShowPage<Lost>().isActive());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("UIPattros/Lost")));
    EXPECT_TRUE(PageMgr::GetPageByName<Lost>());
    PageMgr::CloseAndDestroyPage<Lost>();
    EXPECT_FALSE(PageMgr::GetPageByName<Lost>());
}

TEST_F(Pages, OneThatDestroysItselfInItsButtonTakesAllThatIsPendingWithIt) {
    // Both ways of destroying are tried from inside the page's own button handler, where the page
    // is still in use.
    for (const bool atOnce : {false, true}) {
        Popping& page = PageMgr::ShowPage<Popping>();
        int late = 0;
        std::string afterwards;
        const auto count = [&] { ++late; };
        page.add_button_listener("left/btn", [&] {
            // Four kinds of pending work are tied to the page: an animation's end, a delayed call,
            // a timer and an event listener. None may run once the page is gone, so `late` has to
            // stay 0.
            page.At("Content").MoveYTo(0, 0.1f).Then(count);
            After(page, 0.1f, count);
            TimerMgr::Instance().AddTimer(page, "pending", 0.1f, count);
            EventManager::Add(Event::CHANGEMAP, page, count);
            PageMgr::CloseAndDestroyPage<Popping>(atOnce);
            // The handler goes on after the destroying call. In the deferred case the page's nodes
            // can still be read; in the immediate one, only the page object's own name is.
            afterwards = atOnce ? page.Name() : page.Get<Text>("Content/label").GetText();
        });
        const Handle<UIPage> handle = page;
        game->Run(0.3);
        game->Tap("Popping/left/btn");
        EXPECT_FALSE(handle);
        // Triggers the event after the page is gone, then runs a full second, well past the 0.1
        // second delays.
        EventManager::Trigger(Event::CHANGEMAP);
        game->Run(1);
        EXPECT_EQ(afterwards, atOnce ? "Popping" : "first");
        EXPECT_EQ(late, 0);
    }
}

TEST_F(Pages, TheClickBlockLastsHalfASecondAndUndoesOnlyItself) {
    Plain& page = PageMgr::ShowPage<Plain>();
    auto &left = page.Get<Button>("left/btn"), &right = page.Get<Button>("right/btn");
    int clicks = 0;
    page.add_button_listener("left/btn", [&] { ++clicks; });
    // The taps fall at 0, 0.4 and 0.5 seconds. The second is blocked and the third counts, which
    // also shows that a blocked tap does not prolong the block. The last pause lets the third
    // tap's block run out.
    for (const double pause : {0.4, 0.1, 0.6}) {
        game->Tap("Plain/left/btn");
        game->Run(pause);
    }
    EXPECT_EQ(clicks, 2);

    for (const bool disabled : {false, true}) {
        UICtrl::ButtonNotLoopClick(left);
        UICtrl::ButtonNotLoopClick(right);
        // Set while the block is on. When the block ends, a button that was disabled meanwhile
        // must stay so, and the other must answer again. The disabled round comes last because it
        // leaves `left` disabled.
        left.interactable = !disabled;
        game->Run(0.6);
        EXPECT_EQ(left.WouldAnswer(), !disabled);
        EXPECT_TRUE(right.WouldAnswer());
    }
}

TEST_F(Pages, AToastReplacesTheOneThatIsRisingAndLetsTapsThrough) {
    PageMgr::ShowPage<Plain>();
    TipMgr::GetInstance().ShowTips("one");
    game->Run(0.2);
    TipMgr::GetInstance().ShowTips("A toast {that is wide} enough to lie over the buttons");
    // `Tap` returns the path of what took the tap, so this shows that it reached the button and
    // not the wide toast above it.
    EXPECT_EQ(game->Tap("Plain/left/btn"), "Plain/left/btn");
    game->Run(1.2);
    // The braces must appear as they are and not be read as a format placeholder. The second toast
    // is still there after 1.2 seconds and gone after 1.4, counted from its own start.
    EXPECT_THAT(game->TextOf("TipView/bg/TitleText"), StartsWith("A toast {that"));
    game->Run(0.2);
    EXPECT_FALSE(game->Shows("TipView"));
}

TEST_F(Pages, AToastThatFollowsAnotherStaysItsOwnTime) {
    TipMgr::GetInstance().ShowTips("one");
    game->Run(1.1);
    // The first toast's stay ends while the second one rises, and does not take it away.
    TipMgr::GetInstance().ShowTips("two");
    game->Run(0.5);
    EXPECT_EQ(game->TextOf("TipView/bg/TitleText"), "two");
    // 1.4 seconds after the second toast began, its own time is over as well.
    game->Run(0.9);
    EXPECT_FALSE(game->Shows("TipView"));
}

TEST_F(Pages, TheMaskBlocksAndOffersAWayOutAfterFiveSeconds) {
    PageMgr::ShowPage<Plain>();
    PageMgr::ShowPage<MaskLoadingView>();
    EXPECT_FALSE(game->CanTap("Plain/left/btn"));
    game->Run(4.5);
    // The countdown starts at 5 and drops once each full second, so after 4.5 seconds it has
    // dropped four times.
    EXPECT_EQ(game->TextOf("MaskLoadingView/time"), "1");
    EXPECT_FALSE(game->Find("MaskLoadingView/cancelBtn"));
    Tap("MaskLoadingView/cancelBtn");
    EXPECT_TRUE(game->CanTap("Plain/left/btn"));
    PageMgr::ShowPage<MaskLoadingView>();
    // Showing the mask again starts the count afresh instead of going on from where the cancelled
    // one stood.
    EXPECT_EQ(game->TextOf("MaskLoadingView/time"), "5");
}

}  // namespace
