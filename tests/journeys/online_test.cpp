/*
 * Runs the game against its sandboxed online services and checks sign-in, cloud restore, reporting
 * and behaviour when a service fails. Tests that need an outage arrange it between starting the
 * engine and launching the game, so that it is in force for the first calls. Those about restoring
 * first leave a copy in the cloud and delete the local files, then launch again and compare level,
 * gold and stars with that copy.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "driver/lib/island_walker.h"
#include "engine/core/strings.h"
#include "engine/files/database.h"
#include "engine/files/files.h"
#include "platform/device/permissions.h"
#include "platform/user_service/request_handler.h"
#include "services/ads/game_medra_manager.h"
#include "services/cloud/nimbu_util.h"
#include "services/zal/zal_config.h"
#include "support/loopback_server.h"
#include "support/service_test.h"

using namespace testing;
using OrloFramework::NimbuUtil;
using OrloFramework::ZAL::ZALConfig;
namespace fs = std::filesystem;

namespace {

class Online : public ServiceTest {
protected:
    /// Leaves a cloud copy of a player on level 5 with 777 gold, and no save files.
    void LoseTheSaveFiles() {
        LaunchAt({.level = 5, .gold = 777});
        // The game must have quit before its files are removed, or it could write them again.
        Quit();
        for (const char* record : {"HeldraPlayerData", "HeldraPlayerGameData"}) {
            // The assertion proves that the names are right; a missed file would let the local
            // save pass for the cloud copy. The journal below may be absent, so its removal is not
            // asserted.
            ASSERT_TRUE(fs::remove(config.dataFolder / (record + std::string("_RELEASE.data"))));
        }
        fs::remove(StorageTool::JournalPath(config.dataFolder));
    }

    void ExpectTheProgress() {
        EXPECT_EQ(PlayMgr().playerInfo.PlayerLevelId, 5);
        EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), 777);
        // Four won levels before level 5, at 3 stars each, make 12.
        EXPECT_EQ(PlayMgr().GetHaveStar(1), 12);
    }
};

TEST_F(Online, AFirstStartSignsInAndHasAnAdReadyWithoutAnErrorOrASecretInTheOpen) {
    Launch();
    game->Run(1);
    EXPECT_EQ(NimbuUtil::CurrentUser(), PlayMgr().playerInfo.UserId);
    EXPECT_TRUE(GameMedraManager::Instance()->IsRewardedADReady());
    EXPECT_TRUE(platform::Permissions::Get().Has(platform::Permissions::kPostNotifications));

    const Texts secrets{ZALConfig::ZAL_DEVICE_ID(), ZALConfig::ZAL_TOKEN(), ZALConfig::ZAL_NIMBU_TOKEN(),
                        ZALConfig::ZAL_PUSH_TOKEN()};
    for (const std::string& secret : secrets) EXPECT_EQ(Logged(secret), 0);
    for (const auto& file : fs::recursive_directory_iterator(config.dataFolder)) {
        if (!file.is_regular_file()) continue;
        // Files that only their owner can access may hold a secret, so just those open to group or
        // others are searched.
        if ((file.status().permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none) continue;
        const std::string text = engine::ReadFile(file).value_or("");
        for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), text.npos) << file;
    }
    // Quitting first lets the log and the cloud database be read in their final state.
    Quit();
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_THAT(engine::Database(config.dataFolder / "sandbox/cloud.db", "").Run("SELECT collection FROM documents"),
                UnorderedElementsAre(Texts{"HldUsers"}, Texts{"UsersMapData"}));
}

TEST_F(Online, ReportsTheInstallByAnIdThatLastsAcrossStartsAndNeverByItsSecret) {
    StartEngine();
    Outages().Fail(Call::UserService, 1);  // so that a failed request is logged too
    Launch();
    game->Run(10);
    const std::string secret = ZALConfig::ZAL_DEVICE_ID(), id = ZALConfig::PublicDeviceId();
    // Shows that the failed request really was logged; otherwise finding no secret in the log
    // would prove little.
    EXPECT_GT(Logged("reqeust fail"), 0);
    EXPECT_EQ(Logged(secret), 0);
    Restart();
    game->Run(1);
    EXPECT_EQ(Logged(secret), 0);
    EXPECT_THAT(id, MatchesRegex("[0-9A-F]{32}"));

    Texts properties;
    std::istringstream lines(Journal("analytics"));
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.value("property", "") == "device_id") properties.push_back(entry["value"]);
    }
    // One entry for each of the two starts, both with the id read before the restart.
    EXPECT_THAT(properties, ElementsAre(id, id));
    const std::string appOpen = R"(app_open {"item_category":"-)" + id + R"("})";
    for (const char* journal : {"analytics", "social"}) {
        EXPECT_THAT(Events("app_open", journal), ElementsAre(appOpen, appOpen)) << journal;
    }

    // Only the preferences keep it.
    for (const auto& file : fs::recursive_directory_iterator(config.dataFolder)) {
        if (!file.is_regular_file() || file.path().filename().string().starts_with("preferences")) continue;
        EXPECT_EQ(engine::ReadFile(file).value_or("").find(secret), std::string::npos) << file;
    }
}

TEST_F(Online, ProgressComesBackFromTheCloudCopy) {
    LoseTheSaveFiles();
    Launch();
    ExpectTheProgress();
}

TEST_F(Online, ADownloadInTheMiddleOfALevelLeavesThatLevelSelected) {
    LoseTheSaveFiles();
    StartEngine();
    // The 15 second delay outlasts the steps below until level 1 is started; the 20 seconds run
    // after that carry the game past the download.
    Outages().Delay(Call::ReadDocument, 15);
    Launch();
    // No welcome is paid while the cloud may hold one paid already.
    game->Run(3);
    EXPECT_FALSE(game->Shows("GameFirstGiftView"));
    PlayMgr().playerInfo.PlayerGold += 1000;  // enough to start a level without the welcome
    IslandWalker::Diary diary;
    IslandWalker(*game, diary).StartNextLevel();
    // Still level 1, so the cloud copy has not arrived and the download does fall within the
    // level.
    ASSERT_EQ(PlayMgr().playerInfo.PlayerLevelId, 1);
    game->Run(20);
    // The gold is 777 again, so the 1000 added above were replaced by the cloud copy and not added
    // to it.
    ExpectTheProgress();
    EXPECT_EQ(PlayMgr().selectLevelId, 1);
}

TEST_F(Online, TheSameSeedGivesTheSameRecordsAndEvents) {
    const auto run = [this] {
        // Both runs need the same clock and an empty data folder, since a leftover save or a later
        // time would change the trace.
        config.now = kStartTime;
        Launch();
        game->Run(2);
        // The install's id is as random as the device id that it stands for.
        std::string trace =
            game->Records().dump() + engine::ReplaceAll(Journal("analytics"), ZALConfig::PublicDeviceId(), "");
        Quit();
        fs::remove_all(config.dataFolder);
        return trace;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(Online, TheGameOpensWithItsProgressWhicheverServiceFailsOrIsSilent) {
    for (const Call call : {Call::CloudCheck, Call::UserService, Call::SignIn, Call::FetchConfig, Call::PushToken,
                            Call::WriteDocument, Call::SocialStart, Call::AdStart, Call::StoreStart}) {
        // Nine calls, each failing and stalling, make 18 launches. A stall matters separately
        // because code that waits for an answer gets not even an error.
        for (const bool stalls : {false, true}) {
            SCOPED_TRACE(Message() << "call " << static_cast<int>(call) << (stalls ? " stalls" : " fails"));
            Prepare({.level = 5, .gold = 777});
            stalls ? Outages().Stall(call) : Outages().Fail(call);
            Launch();
            // Reaching the settings by a tap shows that the game responds and is not just drawn.
            Tap("GameIsLandView/UILayer/Btn_Setting");
            WaitForPage("GameSettingView");
            ExpectTheProgress();
            Quit();
            // Clears the save and the sandbox so that the next case cannot live on this one's
            // data.
            fs::remove_all(config.dataFolder);
        }
    }
}

TEST_F(Online, ADocumentOfTheWrongShapeIsLoggedAndLeftAlone) {
    LoseTheSaveFiles();
    engine::Database cloud(config.dataFolder / "sandbox/cloud.db", "");
    // One document becomes valid JSON with a list where a number belongs, the other is cut off in
    // the middle of a key, so both a wrong type and a parse error are met.
    cloud.Run(R"(UPDATE documents SET fields = iif(collection = 'HldUsers', '{"PlayerGold":[]}', '{"MapDa'))");
    Launch();
    EXPECT_TRUE(game->Shows("GameIsLandView"));
    EXPECT_GT(Logged("document in HldUsers cannot be used"), 0);
    EXPECT_GT(Logged("document in UsersMapData cannot be used"), 0);
    EXPECT_EQ(PlayMgr().playerInfo.PlayerLevelId, 1);
}

TEST_F(Online, SignsInThroughAServerOverTls) {
    // The stand-in cloud checks custom tokens against the accounts in the sandbox folder.
    platform::Accounts accounts(config.dataFolder / "sandbox/accounts.db", 1);
    const LoopbackServer server(
        [&](const auto& request) { return HandleUserRequest(accounts, request.path, request.headers, request.body); },
        folder / "ca.pem");
    // The game is pointed at the local server and at the certificate file that the server was
    // given, so the TLS connection can be verified.
    UseSettings({{"zalUrl", server.Url()}, {"caFile", folder / "ca.pem"}});
    LaunchAt({.level = 5, .gold = 777});
    ASSERT_TRUE(Await([&] { return NimbuUtil::CurrentUser() && server.Requests().size() == 2; }));
    EXPECT_EQ(server.Requests()[1].path, "/device/api/v1/devices");
    EXPECT_EQ(PlayMgr().playerInfo.UserId, ZALConfig::ZAL_UID());
    ExpectTheProgress();
    // The server lives only as long as this test body, so the game has to stop before it goes.
    Quit();
}

}  // namespace
