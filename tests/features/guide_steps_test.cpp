/*
 * Tests the guide from its steps down to the mesh of its mask. Steps are started either by the
 * game itself, after a win or a tap, or directly through Start with a chosen target on the island
 * page. A step shows the guide page with a tip beside its target or with a mask that leaves a hole
 * over it. A step stays current until it is finished or its page closes by itself, and another one
 * has to wait for that. The last test needs no game and measures the mask's triangles.
 */
#include "data/util/game_util.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "features/guide/game_guid_manager.h"
#include "features/guide/image_with_hole.h"
#include "features/reward/game_get_reward_view.h"
#include "support/island_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Guide : public IslandTest {
protected:
    /// Starts a step on a part of the island page, and lets its page open.
    void Start(GuideStep step, const std::string& target = "Btn_Task") {
        // The step is offered before it is started. The target must carry an Image, since that is
        // what StartGuid receives.
        GuideMgr().Offer(step);
        GuideMgr().StartGuid(step, game->At("GameIsLandView/UILayer/" + target).Get<Image>());
        game->Run(1);
    }

    // The mask's hole is described by parameters of its material, so the spotlight tests read
    // those instead of pixels.
    const Material& Mask() const { return game->At("GameGuideView/GuideMaskPanel").Get<Image>().material.value(); }
};

}  // namespace

TEST_F(Guide, ATipHoldsTheArrowBackUntilItsTimeOrATouch) {
    for (const bool touches : {false, true}) {
        LaunchAt({.level = 3, .tutorial = true});
        ReturnFromWinning(3);
        game->Run(4);
        ASSERT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameGuideView"));
        if (touches) game->TapAt({10, 500});
        // Without a touch, the tip needs up to 3 s more to go by itself; after a touch, 1 s has to
        // be enough for the start page to follow.
        game->Run(touches ? 1 : 3);
        EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameStartView"));
        EXPECT_TRUE(PlayMgr().GetGuideStepCompeleted(GuideStep::Tasks));
        EXPECT_EQ(GuideMgr().CurGuideStep, GuideStep::stepDefault);
        // The next pass launches afresh, with a save in which the step has not been completed.
        Quit();
    }
}

TEST_F(Guide, TheTipOfALockedWheelComesAtEveryTap) {
    LaunchAt({.level = 3, .tutorial = true});
    PageMgr::GetPageByName<GameIsLandView>()->ShowLuckRoll(true);
    for (int tap = 0; tap < 2; ++tap) {
        Tap("GameIsLandView/UILayer/Btn_LuckRoll");
        game->Run(1);
        EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameGuideView"));
        // Closes the tip, so that the wheel can be tapped again in the next pass.
        game->TapAt({10, 500});
    }
    // The step is not recorded as completed, which is what allows the tip to come back.
    EXPECT_FALSE(PlayMgr().GetGuideStepCompeleted(GuideStep::WheelLocked));
}

TEST_F(Guide, ATipStaysOnTheScreenAndOffItsTarget) {
    LaunchAt({.level = 14});
    for (const GuideStep step : {GuideStep::Shop, GuideStep::Tasks, GuideStep::PokerHand}) {
        for (const char* target : {"Btn_Setting", "UserInfo/Btn_User", "Btn_SevenSign"}) {
            Start(step, target);
            const Rect tip = game->At("GameGuideView/GuideTips").WorldBounds();
            // Cutting the tip's bounds to the screen leaves them unchanged only if the tip lies
            // wholly inside.
            EXPECT_EQ(tip.Intersection(Rect::Around({}, Screen::Size())), tip) << target;
            EXPECT_FALSE(tip.Contains(game->At(std::string("GameIsLandView/UILayer/") + target).WorldPosition()));
            PageMgr::CloseAndDestroyPage("GameGuideView", true);
        }
    }
    Start(GuideStep::Tasks);
    // Here the tip stands at a fixed offset from its target, without being shifted to stay on the
    // screen.
    EXPECT_EQ(game->At("GameGuideView/GuideTips").WorldPosition(),
              game->At("GameIsLandView/UILayer/Btn_Task").WorldPosition() + Vec2(10, 400));
}

TEST_F(Guide, EachTipPointsAtItsTargetOnEverySizeOfScreen) {
    struct Tip {
        GuideStep step;
        const char* target;
    };
    // The gold icon, the wheel and the task button are where the island points them; the rest stand for cards.
    const Tip tips[] = {{GuideStep::RedRainHand, "UserInfo/Btn_User"}, {GuideStep::Shop, "goldArea/Image"},
                        {GuideStep::WheelLocked, "Btn_LuckRoll"},      {GuideStep::Tasks, "Btn_Task"},
                        {GuideStep::PokerHand, "Btn_SevenSign"},       {GuideStep::LinkBar, "Btn_Setting"}};
    LaunchAt({.level = 14});
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1440, 1080), Vec2(1280, 720), Vec2(960, 540)}) {
        Screen::SetSize(screen);
        // Returning to the island after the size has changed lets its page be laid out for the new
        // screen before targets are measured.
        ReturnFromWinning(1);
        game->Run(2);
        for (const auto& [step, target] : tips) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", step " << static_cast<int>(step));
            Start(step, target);
            const Node& tip = game->At("GameGuideView/GuideTips");
            const Rect bounds = tip.WorldBounds();
            const Rect aim = game->At(std::string("GameIsLandView/UILayer/") + target).WorldBounds();
            const Rect onScreen = Rect::Around({}, screen);
            EXPECT_EQ(bounds.Intersection(onScreen), bounds);
            EXPECT_FALSE(tip.At("bubble").WorldBounds().Contains(aim.Centre()));
            std::vector<const Node*> pointers;
            for (const char* name : {"rightTop", "rightBottom", "leftTop", "leftBottom", "pointer"}) {
                if (tip.At(name).IsActiveSelf()) pointers.push_back(&tip.At(name));
            }
            // Of the five pointer images, one for each corner and a plain one, a tip shows exactly
            // one. The checks below rely on there being a first entry.
            ASSERT_EQ(pointers.size(), 1);
            // The smallest screen's offsets move the task button partly off it, where nothing can point.
            if (aim.Intersection(onScreen) == aim) {
                const Rect pointer = pointers[0]->WorldBounds();
                // The two overlap horizontally when their centres are closer than half of both
                // widths together: a target 100 wide and a pointer 40 wide may be up to 70 apart.
                EXPECT_LT(std::abs(pointer.Centre().x - aim.Centre().x), aim.Size().x / 2 + pointer.Size().x / 2);
                const bool below = pointer.Centre().y < bounds.Centre().y;
                // Y grows upwards. A pointer on the lower half of the tip must have its target
                // below it, and one on the upper half above it.
                EXPECT_EQ(below, aim.Centre().y < pointer.Centre().y);
            }
            PageMgr::CloseAndDestroyPage("GameGuideView", true);
        }
    }
}

// PlayCard uses a rectangular hole with half-sizes in _SliderX and _SliderY, Undo a round one with
// its radius in _Slider. The tolerance of 0.1 allows for a shrink that has all but ended after the
// second that Start runs.
TEST_F(Guide, ASpotlightShrinksOntoItsTargetAndLetsOnlyItBeTapped) {
    LaunchAt({.level = 14});
    game->Run(1);
    const Node& target = game->At("GameIsLandView/UILayer/Btn_Task");
    Start(GuideStep::PlayCard);
    EXPECT_EQ(Mask().GetVector("_Center"), target.WorldPosition());
    EXPECT_NEAR(Mask().GetFloat("_SliderX"), target.Size().x / 2, 0.1);
    EXPECT_NEAR(Mask().GetFloat("_SliderY"), target.Size().y / 2, 0.1);
    EXPECT_TRUE(Driver::CanTap(target));
    EXPECT_FALSE(game->CanTap("GameIsLandView/UILayer/Btn_Map"));

    // Undo could not become current while PlayCard still is.
    GuideMgr().Finish(GuideStep::PlayCard);
    Start(GuideStep::Undo);
    EXPECT_EQ(Mask().GetVector("_Center"), target.WorldPosition() + Vec2(0, 3));
    // The radius is half the target's diagonal less 35: a target of 120 by 160 has a diagonal of
    // 200 and gets 100 - 35 = 65.
    EXPECT_NEAR(Mask().GetFloat("_Slider"), glm::length(target.Size()) / 2 - 35, 0.1);
}

TEST_F(Guide, NoStepBecomesCurrentWhileThePageShowsAnother) {
    LaunchAt({.level = 4, .tutorial = true});
    Start(GuideStep::WildCard);
    // This request is dropped, not queued: the same call has to be made again once WildCard is
    // finished.
    GameUtil::CheckGuide(GuideStep::Undo, 4);
    EXPECT_EQ(GuideMgr().CurGuideStep, GuideStep::WildCard);
    GuideMgr().Finish(GuideStep::WildCard);
    GameUtil::CheckGuide(GuideStep::Undo, 4);
    EXPECT_EQ(GuideMgr().CurGuideStep, GuideStep::Undo);
}

TEST_F(Guide, ASpotlightWaitsForAPageOpenedOverItsTarget) {
    LaunchAt({.level = 14});
    game->Run(1);
    Start(GuideStep::PlayCard);
    // As a purchase confirmed late does: its reward page would lie under the mask.
    PageMgr::ShowPage<GameGetRewardView>(GamePropItemData{RewardFromType::ShopBuy, {{PropItemType::Gold, 5}}});
    game->Run(1);
    // The hole must not let taps through to the target while the reward page is open, though that
    // page's own button has to work.
    EXPECT_FALSE(game->CanTap("GameIsLandView/UILayer/Btn_Task"));
    Tap("GameGetRewardView/Btn_Get");
    game->Run(1);
    EXPECT_TRUE(game->CanTap("GameIsLandView/UILayer/Btn_Task"));
    // With the reward page gone the spotlight is back in force, so the rest of the island is
    // blocked again.
    EXPECT_FALSE(game->CanTap("GameIsLandView/UILayer/Btn_Map"));
}

TEST_F(Guide, ANewIslandPaysItsOwnGiftOnce) {
    // Row 3 lists levels before the "&" and their gifts after it, parted by "*". Level 16 is
    // second, so its gift is "1,1000|4,2": 1000 gold and 2 undo cards. The asset is replaced
    // before the launch so that the game reads this table.
    ReplaceAsset("Data/HeldraConstConfig.tsv", "id\tconstValue\n3\t5,16,30&1,500*1,1000|4,2*1,2000\n11\t4\n");
    LaunchAt({.level = 16, .tutorial = true});
    Walker().WalkToStartPage();
    EXPECT_THAT(diary.pages, testing::Contains("GameGetRewardView"));
    // The gift was paid on the first walk. Going to the island again after a restart must not add
    // a second one, so the totals below hold a single gift.
    Restart();
    Walker().WalkToIsland();
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), kGold + 1000);
    EXPECT_EQ(PlayMgr().GetPlayerBackCard(), 2);
}

TEST_F(Guide, StepsWithoutRowsAreSkipped) {
    // The table keeps its header but has no rows, so a step started directly and one due after a
    // win both have nothing to show.
    ReplaceAsset("Data/HeldraGuideConfig.tsv",
                 "id\tguideType\tguideDes\tisArrow\tjumpType\tisLoop\tshowInLevel\tequals\n");
    LaunchAt({.level = 3, .tutorial = true});
    Start(GuideStep::Shop);
    ReturnFromWinning(3);
    game->Run(3);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameStartView"));
}

TEST(ImageWithHole, CoversAllButItsHole) {
    ImageWithHole image;
    image.Center = {50, 40};
    image.Width = 20;
    image.Height = 30;
    image.Radius = 10;
    // Adds up the triangles' areas, each half the determinant of two of its edges. The absolute
    // value makes the winding irrelevant, and overlapping triangles would count twice and show up
    // as too large a sum.
    const auto area = [](const ImageWithHole::Mesh& mesh) {
        float sum = 0;
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices.at(mesh.triangles[i + k]).position; };
            sum += std::abs(Transform{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
        }
        return sum;
    };
    const Rect rect{{0, 0}, {200, 100}};
    // The hole spans 40 to 60 by 25 to 55, well inside the rectangle, so its full 600 is missing
    // from 20000.
    EXPECT_FLOAT_EQ(area(image.Frame(rect)), 200 * 100 - 20 * 30);
    // Each rounded corner loses a square of side 10 less a quarter circle, about 86 for all four.
    // The tolerance leaves room for arcs made of straight pieces.
    EXPECT_NEAR(area(image.RoundRect(rect)), 200 * 100 - (4 - 3.1416) * 10 * 10, 5);
}
