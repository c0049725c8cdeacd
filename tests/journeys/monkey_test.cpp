/*
 * Lets a seeded random player loose on the game, alone and with repeated kills, and expects no
 * findings.
 */
#include "monkey/lib/checks.h"
#include "monkey/lib/episode.h"
#include "monkey/lib/kills.h"
#include "support/saves.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

class MonkeyEpisode : public testing::TestWithParam<int> {};

TEST_P(MonkeyEpisode, FindsNothing) {
    Monkey::Tally tally;
    EXPECT_THAT(RunEpisode({.seed = static_cast<std::uint64_t>(GetParam())}, tally).findings, IsEmpty());
    // An episode stuck near its start would find nothing either, so it must also have seen at
    // least six pages.
    EXPECT_GT(tally.pages.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyEpisode, testing::Range(1, 5));

using WayHome = SavedGameTest;

TEST_F(WayHome, IsNotFoundFromAPageThatHasLostItsExit) {
    LaunchAt({.level = 2});
    game->SetFrameSeconds(1.f / 3);
    Tap("GameIsLandView/UILayer/UserInfo/Btn_User");
    // With both parts hidden the page offers no way out, and the error must name it.
    game->At("GamePlayerInfoView/BackGround/Btn_Close").SetActive(false);
    game->At("GamePlayerInfoView/BackGround/CenterArea").SetActive(false);
    Dice dice(1);
    EXPECT_THAT([&] { FindWayHome(*game, dice); }, ThrowsMessage<std::runtime_error>(HasSubstr("GamePlayerInfoView")));
}

TEST(Kills, LeaveAGameThatStartsAndCanBePlayed) {
    EXPECT_THAT(KillRepeatedly(1, 8).findings, IsEmpty());
}

}  // namespace
