/*
 * Drives two developer pages through their fields and buttons, then checks the pages on screen,
 * the saved records and the managers that the input reaches. One page jumps to a level and grants
 * gold, the other builds a card library from typed groups. Both fixtures launch the game in their
 * constructors, so each test body begins with it running.
 */
#include <gmock/gmock.h>

#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "devtools/developer_test.h"
#include "devtools/pages/game_debug_view.h"
#include "features/shop/game_shop_view.h"
#include "ui/page_mgr.h"

using namespace testing;

namespace {

struct DebugPage : DeveloperTest {
    DebugPage() {
        LaunchAt({.level = 4, .gold = 100});
        PageMgr::ShowPage<GameDebugView>();
    }

    void Jump(const char* map, const char* level) {
        Enter("GameDebugView/GameUIArea/area1/mapInput", map);
        Enter("GameDebugView/GameUIArea/area1/levelInput", level);
        Tap("GameDebugView/GameUIArea/area1/selectMapBtn");
    }
};

TEST_F(DebugPage, JumpsOnlyToALevelOfTheIsland) {
    // Refused are a map that is not a number, maps 0 and 10, level 0, and levels that the chosen
    // map does not have, such as 15 on map 2.
    for (const auto& [map, level] :
         {std::pair{"x", "1"}, {"0", "1"}, {"10", "1"}, {"1", "0"}, {"9", "301"}, {"2", "15"}}) {
        Jump(map, level);
        // GameCloudView would show that a jump had begun.
        EXPECT_FALSE(game->Shows("GameCloudView")) << map << " " << level;
    }
    // The handle turns false once its node is destroyed, which proves that the island was built
    // anew and not just uncovered.
    const engine::Handle<engine::Node> oldIsland = game->At("GameIsLandView");
    Jump("3", "70");
    game->Run(3);
    EXPECT_FALSE(oldIsland);
    EXPECT_FALSE(game->Shows("GameDebugView"));
    EXPECT_TRUE(game->Shows("GameIsLandView"));
    EXPECT_EQ(game->Records()["player"]["PlayerMapId"], 3);
    EXPECT_EQ(game->Records()["player"]["PlayerLevelId"], 70);
}

TEST_F(DebugPage, GrantsTheLastAmountThatWasANumber) {
    // "lots" is not a number, so the amount held before it stands: 100 gold at launch plus 1000
    // makes 1100.
    Enter("GameDebugView/GameUIArea/area2/addGoldInput", "lots");
    Tap("GameDebugView/GameUIArea/area2/addGoldBtn");
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameDebugView", "GameGetRewardView"));
    EXPECT_EQ(game->Records()["player"]["PlayerGold"], 1100);
}

struct LibraryPage : DeveloperTest {
    LibraryPage() { LaunchWith({{"TESTOPEN", true}, {"TESTOPENCON", true}}); }

    static std::string Part(std::string_view path) { return fmt::format("GameConfigView/GameUIArea/{}", path); }
    static std::string Group(int id, std::string_view path) {
        return Part(fmt::format("selectPanel/Scroll View/Viewport/Content/group{}/{}", id, path));
    }

    void SetGroup(int id, CardConfigType kind, const char* count) {
        Tap(Group(id, "dropdown"));
        // List items count from 0, one below the values of the kinds, hence the 1 taken off.
        Tap(Group(id, fmt::format("dropdown/list/Item {}", static_cast<int>(kind) - 1)));
        Enter(Group(id, "cardNum"), count);
    }

    void ExpectRefusal() {
        Tap(Part("Btn_create"));
        EXPECT_THAT(game->TextOf("TipView/bg/TitleText"), StartsWith("No library"));
        EXPECT_THAT(CardLibMgr().allCardType, IsEmpty());
        // This gives the tip time to go before the page is used again.
        game->Run(2);
    }
};

TEST_F(LibraryPage, RefusesBadInputAndThenBuildsWhatWasTyped) {
    ExpectRefusal();
    Enter(Part("totalCards/Input_total"), "37");
    Enter(Part("pointNum/Input_point"), "1");
    Enter(Part("groupNum/Input_group"), "3");
    SetGroup(0, CardConfigType::huangjia, "12");
    SetGroup(1, CardConfigType::shunzi, "12");
    // A huangjia group is filled up to whole sets of five, so 12 becomes 15, while shunzi keeps
    // its 12.
    EXPECT_EQ(game->TextOf(Group(0, "cardNum/label")), "15");
    EXPECT_EQ(game->TextOf(Group(1, "cardNum/label")), "12");
    // The groups hold 15 + 12 = 27 of the 37 cards asked for, and the third is not set yet.
    ExpectRefusal();
    // Now 15 + 12 + 10 = 37 matches the total, so the break count of 1 is what still stands in the
    // way.
    SetGroup(2, CardConfigType::huangjia, "10");
    ExpectRefusal();  // two royal flushes need two breaks

    Enter(Part("pointNum/Input_point"), "2");
    Enter(Part("S1/Input_group"), "77");
    Tap(Part("Btn_create"));
    WaitForPage("GameIsLandView");
    EXPECT_FALSE(game->Shows("GameConfigView"));
    std::vector<int> sizes;
    for (const auto& [slot, group] : CardLibMgr().GetAllCardLib()) sizes.push_back(group.cardNum);
    EXPECT_THAT(sizes, UnorderedElementsAre(15, 12, 10));
    // 77 was typed into the S1 field, while s3Con keeps 60 because its field was not touched.
    EXPECT_EQ(LevelMgr().s1Con, 77);
    EXPECT_EQ(LevelMgr().s3Con, 60);
}

TEST_F(LibraryPage, TheShopsVideoCardDoesNothingWithoutTheAdsThatThisPageLeavesOut) {
    PageMgr::ShowPage<GameShopView>();
    Tap("GameShopView/AdaptScreen/CenterArea/shopScroll/Viewport/Content/smallRoot/videoItem/Btn_Video");
    // Time has to pass before the check, or a tip or an ad that opens a little later would be
    // missed.
    game->Run(1);
    EXPECT_THAT(game->Pages(), AllOf(Contains("GameShopView"), Not(Contains("TipView")), Not(Contains("Sandbox"))));
}

}  // namespace
