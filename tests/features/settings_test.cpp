/*
 * Drives the settings page and the player's name box through taps and typed text, then reads back
 * pages, stored values and laid-out text. The fixture's helpers launch a saved game at level 2, so
 * settings that a test replaces must be in place before the helper runs. Restarts separate what is
 * merely shown from what was stored.
 */
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/game_storage_manager.h"
#include "engine/widgets/text.h"
#include "support/saves.h"

namespace {

class SettingsPages : public SavedGameTest {
protected:
    static constexpr std::string_view kCodeField = "GameSettingView/BackGround/InputPassWord";

    void OpenSettings() {
        LaunchAt({.level = 2});
        Tap("GameIsLandView/UILayer/Btn_Setting");
    }

    // The field must stay hidden until the fifteenth tap, and must be hidden again before a second
    // call. A failed ASSERT here leaves only this helper, not the test.
    void EnterCode(std::string_view code) {
        for (int tap = 0; tap < 15; ++tap) {
            ASSERT_FALSE(game->Find(kCodeField));
            Tap("GameSettingView/BackGround/VersionInfo");
        }
        Tap(kCodeField);
        game->Type(code);
    }

    void Rename(std::string_view name) {
        Tap("GamePlayerInfoView/BackGround/CenterArea/UserNameInfo/Btn_Name");
        game->Type(name);
    }
};

}  // namespace

TEST_F(SettingsPages, ASwitchFlipsOnceForADoubleTapAndLasts) {
    constexpr std::string_view kKnob = "GameSettingView/BackGround/CenterArea/music/musicTog/Image/Btn_Music";
    OpenSettings();
    EXPECT_FALSE(game->Find("GameSettingView/BackGround/Btn_Quit"));
    // Two flips would bring the knob back to where it began, so music being off shows that just
    // one counted.
    Tap(kKnob);
    game->Tap(kKnob);
    Restart();
    Tap("GameIsLandView/UILayer/Btn_Setting");
    EXPECT_EQ(game->At(kKnob).Position(), engine::Vec2(50, 3));
    EXPECT_FALSE(StorageMgr().GetValue(SettingKey::kMusic, true));
    EXPECT_TRUE(StorageMgr().GetValue(SettingKey::kSound, true));
}

TEST_F(SettingsPages, WithoutACodeNothingOpensTheDebugPage) {
    OpenSettings();
    EnterCode("");
    EXPECT_FALSE(game->Shows("GameDebugView"));
    EXPECT_TRUE(game->Shows("TipView"));
}

TEST_F(SettingsPages, OnlyTheSetCodeOpensTheDebugPage) {
    UseSettings({{"debugAccessCode", "246810"}});
    OpenSettings();
    // A prefix of the set code, so a comparison of only the typed length would be caught.
    EnterCode("24681");
    EXPECT_FALSE(game->Shows("GameDebugView"));
    EnterCode("246810");
    EXPECT_TRUE(game->Shows("GameDebugView"));
    EXPECT_FALSE(game->Shows("GameSettingView"));
}

TEST_F(SettingsPages, ANameIsKeptAsTypedUnlessItIsEmpty) {
    LaunchAt({.level = 2});
    Tap("GameIsLandView/UILayer/UserInfo/Btn_User");
    std::string longName, kept;
    // Each letter takes three bytes in UTF-8: 300 bytes go in and 120 are kept. A cut after 40
    // bytes would split the fourteenth letter.
    for (int letter = 0; letter < 100; ++letter) longName += "海";
    for (int letter = 0; letter < 40; ++letter) kept += "海";
    Rename(longName);
    // Whole letters: a cut inside one would decode as a replacement letter and pass a count.
    EXPECT_EQ(PlayMgr().playerInfo.PlayerName, kept);
    // On the island the longest name stays one readable line, cut short with an ellipsis, rather than wrapping into
    // small print.
    const engine::Node& nameOnIsland = game->At("GameIsLandView/UILayer/UserInfo/userBack/userName");
    const auto& shown = nameOnIsland.Get<engine::Text>();
    ASSERT_EQ(shown.GetText(), kept);
    // Lays the text out again with the node's own style and size, to inspect single letters.
    engine::TextLayout laid;
    laid.Update(shown.GetText(), shown.style, nameOnIsland.LocalRect().Size());
    const auto& letters = laid.Letters();
    ASSERT_FALSE(letters.empty());
    EXPECT_GE(laid.FontSize(), shown.style.minFontSize);
    EXPECT_GT(shown.style.minFontSize, 0);
    EXPECT_TRUE(std::ranges::all_of(letters, [&](const auto& letter) { return letter.pen.y == letters[0].pen.y; }))
        << "one line";
    EXPECT_EQ(letters.back().code, U'\u2026');
    EXPECT_LT(letters.size(), 40u) << "cut short";

    // Markup and format placeholders must come back literally; the empty name after it is refused
    // and leaves this one.
    Rename("<b>{0}%s 海");
    Rename("");
    EXPECT_TRUE(game->Shows("GameCommonView"));
    EXPECT_EQ(game->TextOf("GameIsLandView/UILayer/UserInfo/userBack/userName"), "<b>{0}%s 海");
    Restart();
    EXPECT_EQ(PlayMgr().playerInfo.PlayerName, "<b>{0}%s 海");
}
