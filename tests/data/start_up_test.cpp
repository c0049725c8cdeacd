/*
 * Starts the game against records that are whole, lost or damaged, while the cloud and the user
 * service fail, stall or answer late. A test usually leaves known progress with an earlier run,
 * removes some files, sets an outage between StartEngine and the launch it is to affect, and then
 * compares what PlayMgr holds with that progress. To see what the cloud really holds, a test
 * quits, deletes everything local and launches again. Changes go through SaveTogether, whose
 * result says whether the change was made.
 */
#include <fstream>
#include <thread>

#include "core/events/event_manager.h"
#include "data/data_test.h"
#include "data/storage/storage_tool.h"
#include "engine/files/files.h"
#include "platform/sandbox/outages.h"

using namespace testing;
using platform::Call;
using platform::Outages;

namespace {

/// The whole game, from the loading page on, with the records in files, in the cloud, or nowhere.
class SavesAtStartUp : public DataTest {
protected:
    static constexpr int kLevel = 60, kGold = 4321;

    std::filesystem::path PlayerFile() const { return StorageTool::PathOf<HeldraPlayerData>(config.dataFolder); }
    std::filesystem::path GameFile() const { return StorageTool::PathOf<HeldraPlayerGameData>(config.dataFolder); }

    /// A run that leaves the progress in the files and in the cloud.
    void PlayEarlier() {
        LaunchAt({.level = kLevel, .gold = kGold});
        Quit();
    }

    // The journal has to go with the two records: a start hands the records it holds back to the
    // files, and the loss would go unnoticed.
    void LoseFiles() const {
        remove(PlayerFile());
        remove(GameFile());
        remove(StorageTool::JournalPath(config.dataFolder));
    }

    // Level 60 opens on island 3, hence the default. A test passes another island where the one on
    // screen differs from the one the record would select.
    static void ExpectEarlierProgress(int gold = kGold, int islandShown = 3) {
        EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), gold);
        EXPECT_EQ(PlayMgr().playerInfo.PlayerLevelId, kLevel);
        EXPECT_EQ(PlayMgr().selectMapId, islandShown);
        EXPECT_EQ(PlayMgr().GetHaveStar(1), 45);
    }

    /// Ends the run, and starts one that has only the cloud to go by.
    void RestartFromTheCloud() {
        // Quitting comes first, because the end of a run still writes queued saves and would put
        // back the files just removed.
        Quit();
        LoseFiles();
        Launch();
    }
};

TEST_F(SavesAtStartUp, AMissingOrDamagedFileComesBackFromTheCloud) {
    PlayEarlier();
    // The temporary stream is closed at the end of the statement, so the damage is on disk before
    // the launch reads it.
    std::ofstream(PlayerFile()) << "rubbish";
    remove(GameFile());
    remove(StorageTool::JournalPath(config.dataFolder));
    Launch();
    ExpectEarlierProgress();

    // With cloud reads failing, this second start can only take the progress from the files, which
    // shows that the first one wrote what it recovered back to disk.
    Quit();
    StartEngine();
    Outages::Get().Fail(Call::ReadDocument);
    Launch();
    ExpectEarlierProgress();
}

TEST_F(SavesAtStartUp, APauseOrAQuitDuringLoadingTouchesNeitherFilesNorCloud) {
    PlayEarlier();
    // The raw bytes are compared later, so even a rewrite with starting values would show.
    const auto player = engine::ReadFile(PlayerFile()), maps = engine::ReadFile(GameFile());
    StartEngine();
    // A user service that never answers keeps the run in loading when the pause and the quit come,
    // both of which write saves in normal play.
    Outages::Get().Stall(Call::UserService);
    game->Start();
    game->RunFrames(20);
    game->Pause();
    Quit();

    EXPECT_EQ(engine::ReadFile(PlayerFile()), player);
    EXPECT_EQ(engine::ReadFile(GameFile()), maps);
    // The files were checked above; without them, the same progress can only come from an
    // untouched cloud copy.
    LoseFiles();
    Launch();
    ExpectEarlierProgress();
}

TEST_F(SavesAtStartUp, StartingValuesNeverReplaceACloudCopyThatHasNotArrived) {
    PlayEarlier();
    // Both rounds work on the one cloud copy left by PlayEarlier, so an upload in the first would
    // also spoil the second.
    for (bool stalls : {true, false}) {
        LoseFiles();
        StartEngine();
        stalls ? Outages::Get().Stall(Call::ReadDocument) : Outages::Get().Fail(Call::ReadDocument);
        Launch();
        // The results are left open, since a change can be refused while a download is pending.
        // What counts is that no starting value goes up.
        PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 1); });
        PlayMgr().SaveTogether([](const Change& change) { PlayMgr().UpdateSelectLevel(change, 3); });
        // This one finds the files that were saved a moment ago.
        EventManager::Trigger(Event::NIMBUAUTHEFFECT, "");
        // Records found in files look like the player's own, yet these still come from starting
        // values. The upload has to stay held back after the reload too.
        PlayMgr().SaveTogether([](const Change& change) { PlayMgr().UpdateSelectLevel(change, 3); });
        EXPECT_EQ(Outages::Get().Count(Call::WriteDocument), 0);

        // The cloud must still give 4321 gold and level 60, not the starting values with one gold
        // added.
        RestartFromTheCloud();
        ExpectEarlierProgress();
        Quit();
    }
}

TEST_F(SavesAtStartUp, ASecondSlowDownloadDoesNotUndoWhatWasPlayedSinceTheFirst) {
    PlayEarlier();
    LoseFiles();
    StartEngine();
    // The sign-in starts one download and the end of loading, a second and a half later, another.
    Outages::Get().Delay(Call::ReadDocument, 5);
    Launch();
    // Waits for the first download, so that the gold below is added to the real record and not to
    // starting values.
    ASSERT_TRUE(game->RunUntil([] { return PlayMgr().isPlayerDataCompeleted; }));
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 9); });
    // The second answer is due about a second and a half after the first, well within these five.
    game->Run(5);
    // 4321 + 9 = 4330; a second download that replaced the record would bring back 4321. Island 1,
    // on screen since the start without files, stays selected although the player is at level 60.
    ExpectEarlierProgress(kGold + 9, 1);

    RestartFromTheCloud();
    ExpectEarlierProgress(kGold + 9);
}

TEST_F(SavesAtStartUp, ALateDownloadThatLacksTheIslandOnScreenSelectsThePlayersOwn) {
    LaunchAt({.level = 5});
    Quit();
    // From here the local player is at level 60 while the cloud still has the run at level 5,
    // whose maps do not reach island 3.
    Prepare({.level = kLevel});
    remove(GameFile());
    StartEngine();
    Outages::Get().Delay(Call::ReadDocument, 5);
    Launch();
    // Until the download arrives, the island follows from the local player record alone.
    ASSERT_EQ(PlayMgr().selectMapId, 3);
    ASSERT_TRUE(game->RunUntil([] { return PlayMgr().isGameDataCompeleted; }));
    // The downloaded maps have no island 3, so the selection moves to what they do have: island 1,
    // level 5.
    EXPECT_EQ(PlayMgr().selectMapId, 1);
    EXPECT_EQ(PlayMgr().selectLevelId, 5);
}

TEST_F(SavesAtStartUp, AKnownUserWithoutACloudCopyUploads) {
    StartEngine();
    // Sign-in works and uploads do not, which leaves a user the service knows but no record in the
    // cloud.
    Outages::Get().Fail(Call::WriteDocument);
    PlayEarlier();
    LoseFiles();
    Launch();
    PlayMgr().SetPlayerName("Ann");
    // With the files gone, the name can only come back if the run after the failed one uploaded
    // it.
    RestartFromTheCloud();
    EXPECT_EQ(PlayMgr().playerInfo.PlayerName, "Ann");
}

TEST_F(SavesAtStartUp, ALateNewUserReportKeepsAndUploadsWhatWasPlayed) {
    StartEngine();
    Outages::Get().Delay(Call::UserService, 4);
    Launch();
    // The launch does not wait for the sign-in: play has begun and the record has no user yet.
    ASSERT_EQ(PlayMgr().playerInfo.UserId, "");
    PlayMgr().SetPlayerName("Ann");
    ASSERT_TRUE(game->RunUntil([] { return !PlayMgr().playerInfo.UserId.empty(); }, 30));
    EXPECT_EQ(PlayMgr().playerInfo.PlayerName, "Ann");

    RestartFromTheCloud();
    EXPECT_EQ(PlayMgr().playerInfo.PlayerName, "Ann");
}

TEST_F(SavesAtStartUp, ALateReportOnANewDayKeepsQueuedSavesAndTheLevelBeingPlayed) {
    LaunchAt({.level = kLevel, .gold = kGold});
    // Each step of a write takes at least 10 ms, so a file that goes through all four needs 40 ms
    // or more, and saves are still queued when the event below arrives. Returning 0 lets the step
    // go on.
    StorageTool::SetWriteFault([](WriteStep) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 0;
    });
    // Level 55 differs from the player's furthest level, 60, so a rebuild that selected the latter
    // would be noticed.
    PlayMgr().selectLevelId = kLevel - 5;
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 9); });
    // On a new day the rebuild resets the ad counters, which asks for a save.
    game->Skip(86400);
    EventManager::Trigger(Event::NIMBUAUTHEFFECT, "");
    ExpectEarlierProgress(kGold + 9);
    EXPECT_EQ(PlayMgr().selectLevelId, kLevel - 5);

    game->Pause();
    const auto onDisk = nrbf::Deserialize<HeldraPlayerData>(engine::ReadFile(PlayerFile()).value());
    EXPECT_EQ(onDisk, PlayMgr().playerInfo) << "a pause finishes the queued writes";
}

TEST_F(SavesAtStartUp, NoChangeIsMadeWhileADownloadMayReplaceItsRecord) {
    PlayEarlier();
    remove(PlayerFile());
    remove(StorageTool::JournalPath(config.dataFolder));
    StartEngine();
    Outages::Get().Delay(Call::ReadDocument, 5);
    Launch();
    // The change touches two records. The missing player record holds the gold and is about to be
    // replaced; the mark is in the one that stays.
    const auto credit = [](const Change& change) {
        PlayMgr().AddPlayerGoldNum(change, 100);
        PlayMgr().SetDailyStatus(change, true);
    };
    EXPECT_FALSE(PlayMgr().SaveTogether(credit)) << "the download would take the gold and leave the mark";
    EXPECT_FALSE(PlayMgr().GetDailyTask().IsGet);
    game->Run(10);
    // The download has arrived and the refused change left no trace, so the gold is 4321 and the
    // same change now goes through once, to 4421.
    ExpectEarlierProgress();
    EXPECT_TRUE(PlayMgr().SaveTogether(credit));

    Restart();
    ExpectEarlierProgress(kGold + 100);
    EXPECT_TRUE(PlayMgr().GetDailyTask().IsGet);
}

TEST_F(SavesAtStartUp, ACloudThatNeverAnswersHoldsChangesBackOnlyForAWhile) {
    PlayEarlier();
    remove(PlayerFile());
    remove(StorageTool::JournalPath(config.dataFolder));
    StartEngine();
    Outages::Get().Stall(Call::ReadDocument);
    Launch();
    const auto credit = [](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 100); };
    ASSERT_FALSE(PlayMgr().SaveTogether(credit));
    game->Run(40);
    // Read afresh rather than compared with kGold: the cloud never answered, so the record was not
    // restored from there.
    const int gold = PlayMgr().GetPlayerGoldNum();
    EXPECT_TRUE(PlayMgr().SaveTogether(credit));
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), gold + 100);
    EXPECT_EQ(Outages::Get().Count(Call::WriteDocument), 0) << "the cloud copy is still unknown";
}

TEST_F(SavesAtStartUp, DownloadsThatComeWhileTheJournalFailsAreTakenBeforeTheNextChange) {
    PlayEarlier();
    LoseFiles();
    StartEngine();
    Outages::Get().Delay(Call::ReadDocument, 5);
    Launch();
    StorageTool::SetWriteFault([](WriteStep) { return ENOSPC; });
    // The rename gives the journal something to write, and the flush makes it fail before the
    // downloads arrive.
    PlayMgr().SetPlayerName("Ann");
    StorageTool::Flush();
    game->Run(10);
    EXPECT_EQ(Outages::Get().Count(Call::WriteDocument), 0) << "the cloud copy is not taken yet";

    StorageTool::SetWriteFault([](WriteStep) { return 0; });
    const auto credit = [](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 100); };
    // The change is tried again until the waiting downloads are taken. The first success ends the
    // loop, so the 100 gold is credited once.
    ASSERT_TRUE(game->RunUntil([&] { return PlayMgr().SaveTogether(credit); }));
    // Passing the selected island itself leaves the island out of this comparison; after the
    // restart it is checked again.
    ExpectEarlierProgress(kGold + 100, PlayMgr().selectMapId);
    RestartFromTheCloud();
    ExpectEarlierProgress(kGold + 100);
}

TEST_F(SavesAtStartUp, AChangeThatThrowsHalfwayPaysAndMarksNothing) {
    PlayEarlier();
    Launch();
    const auto payThenFail = [](const Change& change) {
        PlayMgr().AddPlayerGoldNum(change, 100);
        // The inner change succeeds on its own but belongs to the outer one, so the exception has
        // to undo it as well.
        PlayMgr().SaveTogether([](const Change& inner) { PlayMgr().AddPlayerStar(inner, 3); }, "inner");
        throw std::runtime_error("the mark could not be made");
    };
    EXPECT_THROW(PlayMgr().SaveTogether(payThenFail, "outer"), std::runtime_error);
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), kGold);
    // Neither name may be kept, or a later attempt under that name would count as already made.
    EXPECT_FALSE(StorageTool::IsSavedTogether("outer") || StorageTool::IsSavedTogether("inner"));
    const int stars = PlayMgr().GetPlayerTotalStar();
    // This change writes the records out, so gold left over in memory from the failed one would
    // reach the disk here and show after the restart.
    EXPECT_TRUE(PlayMgr().SaveTogether([](const Change& change) { PlayMgr().SetDailyStatus(change, true); }));

    Restart();
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), kGold) << "neither in memory nor on disk";
    EXPECT_EQ(PlayMgr().GetPlayerTotalStar(), stars);
    EXPECT_TRUE(PlayMgr().GetDailyTask().IsGet) << "the next change is made as any other";
}

TEST_F(SavesAtStartUp, APlayerFileLostWithNoCloudCopyTakesBackTheStarsOfTheMaps) {
    Prepare({.level = kLevel});
    remove(PlayerFile());
    Launch();
    int stars = 0;
    for (int island = 1; island <= 3; ++island) stars += PlayMgr().GetHaveStar(island);
    // Guards the comparison below against passing with zero on both sides.
    EXPECT_GT(stars, 0);
    EXPECT_EQ(PlayMgr().GetPlayerTotalStar(), stars);
}

TEST_F(SavesAtStartUp, LosingOnlyTheMapRecordDoesNotSendThePlayerBackToLevel1) {
    Prepare({.level = kLevel});
    remove(GameFile());
    Launch();
    // A successful change puts the rebuilt map record on disk, so the restart reads that one
    // instead of rebuilding again.
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().SetDailyStatus(change, true); });
    Restart();
    EXPECT_EQ(PlayMgr().playerInfo.PlayerLevelId, kLevel);
    EXPECT_TRUE(PlayMgr().GetLocalLevelData(kLevel, 3));
}

}  // namespace
