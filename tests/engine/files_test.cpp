/*
 * Checks that preferences outlast a restart, that given settings are laid over the packaged ones,
 * and how floats are printed. A restart is Quit followed by StartEngine on the same data folder.
 */
#include <fstream>

#include "engine/core/strings.h"
#include "engine/files/preferences.h"
#include "engine/files/settings.h"
#include "support/game_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Files = GameTest;

TEST_F(Files, PreferencesLastArePrivateAndSurviveDamage) {
    const fs::path file = config.dataFolder / "preferences.db";
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    StartEngine();
    // The quote and dashes would break an SQL statement that the key was pasted into.
    Preferences::SetString("name'; --", "Ada");
    Quit();
    EXPECT_EQ(fs::status(file).permissions() & others, fs::perms::none);
    EXPECT_EQ(fs::status(config.dataFolder).permissions() & others, fs::perms::none);

    StartEngine();
    EXPECT_EQ(Preferences::GetString("name'; --"), "Ada");
    Quit();

    // This is no database, so the engine must start with empty preferences and set the damaged
    // file aside whole.
    std::ofstream(file) << std::string(5000, 'x');
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    EXPECT_EQ(fs::file_size(config.dataFolder / "preferences.db.damaged"), 5000u);
}

TEST_F(Files, GivenSettingsAreMergedOverThePackagedOnes) {
    ReplaceAsset("OrloSettings.json", R"({"kept": "a", "changed": "b"})");
    UseSettings({{"changed", "c"}});
    StartEngine();
    // "a" is kept, "b" gives way to "c", and an absent setting adds nothing.
    EXPECT_EQ(Setting("kept") + Setting("changed") + Setting("absent"), "ac");
}

TEST(Numbers, FloatsPrintWithUpToSevenDigits) {
    const std::pair<float, std::string_view> cases[] = {
        {100, "100"}, {1.5f, "1.5"}, {1.f / 3, "0.3333333"}, {12345678.f, "1.234568E+07"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FloatText(number), text);
}

}  // namespace
