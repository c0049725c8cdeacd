/*
 * Drives the developer console through its own widgets and reads back the text of its rows. A row
 * is found by its title, and LabelOf and Press add the path to its label or button. Two tests
 * launch the game with the developer switches on and open the console from its handle, while the
 * third starts the engine alone and adds rows of its own.
 */
#include <gmock/gmock.h>

#include "devtools/console/cheat_controller.h"
#include "devtools/developer_test.h"
#include "engine/widgets/dropdown.h"
#include "engine/window/desktop.h"
#include "services/pellin/pellin_ad_service.h"
#include "services/zal/zal_config.h"

using namespace OrloFramework;
using namespace testing;

namespace {

struct Console : DeveloperTest {
    // `rest` is joined on as it is, so it has to bring its own leading slash: Row("平台", "/_title")
    // ends in "Content/平台/_title".
    static std::string Row(std::string_view title, std::string_view rest = "") {
        return fmt::format("CheatRoot/Main/Tasks/Viewport/Content/{}{}", title, rest);
    }
    std::string LabelOf(std::string_view title) { return game->TextOf(Row(title, "/CheatObjects/Label/_title")); }
    void Press(std::string_view title) { Tap(Row(title, "/CheatObjects/Button")); }
};

TEST_F(Console, ShowsAndCopiesIdentitiesAndReopensOnItsLastCategory) {
    LaunchWith(nlohmann::json::object());
    // A drag moves the handle but must not count as a tap, so the window stays closed.
    Drag("CheatRoot/open", {700, 500});
    EXPECT_FALSE(game->Find("CheatRoot/Main"));
    EXPECT_EQ(Driver::CentreOf(game->At("CheatRoot/open")), engine::Vec2(700, 500));

    Tap("CheatRoot/open");
    EXPECT_EQ(LabelOf("版本"), "1.6.1");
    EXPECT_TRUE(game->Find(Row("版本", "/_bg")));
    EXPECT_FALSE(game->Find(Row("ZAL_UID", "/_bg")));
    const std::string deviceId = ZAL::ZALConfig::ZAL_DEVICE_ID();
    EXPECT_EQ(LabelOf("DeviceID"), deviceId.substr(0, 4) + "****") << "the id that signs in is never shown whole";
    Press("DeviceID");
    EXPECT_EQ(engine::Desktop::Clipboard(), deviceId);

    // After closing and reopening, no category is tapped, so the rows below are found only if the
    // last one was kept.
    Tap("CheatRoot/Main/Categories/广告");
    Tap("CheatRoot/Main/ButtonClose");
    Tap("CheatRoot/open");
    EXPECT_EQ(LabelOf("视频广告"), "Video Ready:");
    Press("视频播放");
    EXPECT_THAT(game->At(Row("平台", "/CheatObjects/DropDown")).Get<engine::Dropdown>().Options(),
                ElementsAre("GameAD"));
}

TEST_F(Console, DrivesTheSecondAdLayer) {
    LaunchWith({{"PellinSetting", {{"initTestUnit", true}}}});
    Tap("CheatRoot/open");
    Tap("CheatRoot/Main/Categories/广告");
    AD::PellinADService::Instance().StartService();
    game->Run(1);
    Press("插屏广告");
    game->Run(1);
    EXPECT_EQ(LabelOf("插屏广告"), "InterstitialID Ready:True");
    EXPECT_EQ(LabelOf("Banner ID"), "sandbox-banner");

    Tap(Row("平台", "/CheatObjects/DropDown"));
    // A tap outside the open list closes it without choosing, so it is opened again before an item
    // is tapped.
    game->Tap(Row("平台", "/_title"));
    EXPECT_FALSE(game->Find(Row("平台", "/CheatObjects/DropDown/list")));
    Tap(Row("平台", "/CheatObjects/DropDown"));
    Tap(Row("平台", "/CheatObjects/DropDown/list/Item 11"));
    EXPECT_EQ(LabelOf("Banner ID"), "");
    // The chosen platform must still stand after this button is pressed.
    Press("刷新面板");
    EXPECT_EQ(game->TextOf(Row("平台", "/CheatObjects/DropDown/label")), "TestIronSource");
}

TEST_F(Console, ATitleThatComesTwiceIsOneRow) {
    StartEngine();
    CheatController& console = CheatController::Instance();
    int count = 0;
    // Both calls name the same section and title and so fill one row. Of the three things
    // appended, the label with an empty function adds no child, which leaves the label and the
    // button.
    console.AddMainTask("Own", "count").AppendLabel({}).AppendLabel([&] { return std::to_string(count); });
    console.AddMainTask("Own", "count").AppendButton("more", [&](CheatTask& task) {
        ++count;
        task.RefreshControl();
    });
    console.ShowMainWindow();
    game->RunFrames(2);
    Press("count");
    EXPECT_EQ(LabelOf("count"), "1");
    EXPECT_EQ(game->At(Row("count", "/CheatObjects")).ChildCount(), 2);
}

}  // namespace
