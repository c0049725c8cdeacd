/*
 * Checks that saves outlive failed writes, kills and damaged files. StorageTool queues a save,
 * writes it to the journal and then to the record's own file; Flush and the end of the app empty
 * the queue. SetWriteFault installs a hook that is asked at the steps of a write and returns an
 * error number, or 0 to go on. Results are read both through the tool, which also sees saves not
 * yet on disk, and straight from the file, because the two differ after a failure.
 */
#include <csignal>
#include <fstream>
#include <latch>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "data/data_test.h"
#include "data/storage/game_storage_manager.h"
#include "data/storage/save_journal.h"
#include "data/storage/storage_tool.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/files/preferences.h"

using namespace engine;
using namespace testing;

namespace {

class Storage : public DataTest {
protected:
    std::filesystem::path File() const { return StorageTool::PathOf<HeldraPlayerData>(config.dataFolder); }
    // Bypasses the tool and its queue. A missing file throws here, so a save must have reached the
    // disk before.
    int GoldOnDisk() const { return nrbf::Deserialize<HeldraPlayerData>(ReadFile(File()).value()).PlayerGold; }

    static void SaveGold(int gold) { StorageTool::SaveClassToLocal(HeldraPlayerData{.PlayerGold = gold}); }
    // Empty when there is no record or it cannot be read, which keeps that case apart from a
    // record with 0 gold.
    static std::optional<int> LoadGold() {
        HeldraPlayerData player;
        return StorageTool::LoadClassFromLocal(player) ? std::optional(player.PlayerGold) : std::nullopt;
    }
};

TEST_F(Storage, AFailureAtAnyStepLeavesAWholeFile) {
    StartEngine();
    using enum WriteStep;
    for (WriteStep failing : {Write, Sync, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Lifts the fault of the previous round; otherwise the starting value 1 would not reach
        // the file.
        StorageTool::SetWriteFault({});
        SaveGold(1);
        StorageTool::Flush();
        ClearLog();

        // The step fails for the journal as well as for the file. The journal comes first, so the
        // player's file keeps 1 even when the failing step is the one after the rename.
        StorageTool::SetWriteFault([failing](WriteStep step) { return step == failing ? ENOSPC : 0; });
        SaveGold(2);
        StorageTool::Flush();
        EXPECT_EQ(GoldOnDisk(), 1);
        EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
        EXPECT_THAT(RecentLog(), Logged("【保存文件到本地失败】"));
        EXPECT_EQ(LoadGold(), 2) << "a rebuild of the records would lose the change";
    }
}

TEST_F(Storage, EachWriteFailedInTurnLeavesAChangeWholeOrAbsentAndAFailedJournalRefusesTheNext) {
    for (const bool isDiskFull : {false, true}) {
        // The journal's write, the player's file's, the other file's.
        for (int failing = 0; failing < 3; ++failing) {
            SCOPED_TRACE(fmt::format("write {} fails{}", failing, isDiskFull ? ", and all after it" : ""));
            StartEngine();
            // A journal from the round before would otherwise bring its change into this one.
            std::filesystem::remove(StorageTool::JournalPath());
            SaveGold(0);
            StorageTool::SaveClassToLocal(HeldraPlayerGameData{});
            // Both records must be on disk before the hook is set, so that its count starts with
            // the change under test.
            StorageTool::Flush();
            // A failed journal stays so until the next change is tried: the flush below retries it, and a retry
            // that came first would let that change through.
            const auto isNextTried = std::make_shared<bool>(false);
            // The counter is shared, so copies of the hook count together. Example: if write 1
            // fails on a full disk, the journal (0) succeeds and both files (1 and 2) fail,
            // leaving the change in the journal alone.
            StorageTool::SetWriteFault(
                [failing, isDiskFull, isNextTried, writes = std::make_shared<int>(0)](WriteStep step) {
                    // Counting only this step makes the numbers match the files, as the other
                    // steps of a write are passed through.
                    if (step != WriteStep::Write) return 0;
                    const int write = (*writes)++;
                    const bool isJournalStillFailing = failing == 0 && !*isNextTried;
                    return write == failing || (isDiskFull && write > failing) || isJournalStillFailing ? ENOSPC : 0;
                });
            // True in all rounds: the change is accepted and queued, and a failing write shows
            // only later.
            EXPECT_TRUE(StorageTool::SaveTogether([] {
                SaveGold(100);
                StorageTool::SaveClassToLocal(HeldraPlayerGameData{.UserId = "paid"});
            }));
            StorageTool::Flush();
            bool isRun = false;
            // Only a failed journal, write 0, refuses the next change, and then its function must
            // not even run. A failed record file does not matter, as the journal has the data.
            EXPECT_EQ(StorageTool::SaveTogether([&] { isRun = true; }), failing > 0);
            EXPECT_EQ(isRun, failing > 0);
            *isNextTried = true;
            Quit();

            StartEngine();
            HeldraPlayerGameData game;
            StorageTool::LoadClassFromLocal(game);
            // Gold and the paid mark are in separate files, yet must be found together or not at
            // all.
            EXPECT_EQ(LoadGold() == 100, game.UserId == "paid");
            // The change is lost in one case of six: the journal's write fails and the disk stays
            // full, so the retry at the end fails too.
            EXPECT_EQ(LoadGold() == 100, failing > 0 || !isDiskFull) << "the journal held it, or the end retried it";
            Quit();
        }
    }
}

TEST_F(Storage, AKillAtAnyMomentLeavesAWholeFile) {
    // Every state has another length, and says how long it is.
    const auto state = [](int number) {
        // Number 3 gives 1 + 23757 % 20000 = 3758. The record then has 3758 as its gold and 3758
        // entries of that value, so a cut or mixed record contradicts itself.
        const int length = 1 + number * 7919 % 20000;
        return nrbf::Serialize(HeldraPlayerData{.PlayerGold = length, .LevelCompelete = std::vector(length, length)});
    };
    const SavePaths paths{{folder / "player", folder / "game"}, folder / "journal"};
    const auto files = std::make_shared<PosixFiles>();
    WriteFileAtomically(*files, paths.records[0], state(0));
    // A fixed seed gives the same series of delays in each run.
    std::mt19937 random(1);
    std::set<int> statesSeen;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The journal is built in the child because fork copies only the calling thread. A
            // write error ends the child with _exit, which the check for a death by signal below
            // then reports.
            SaveJournal journal(files, paths, [](std::string_view) { _exit(1); });
            for (int number = round * 1000;; ++number) {
                // The remainder keeps the product in state within an int: 99999 * 7919 is
                // 791892081.
                journal.Save(0, state(number % 100000));
                if (number != round * 1000) continue;
                // Only the first save is flushed. Closing the pipe then tells the parent that a
                // state of this round is on disk; the later saves run on until the kill.
                journal.Flush();
                close(ready[1]);
            }
        }
        // The parent has to give up its own writing end, or the read below would never see the end
        // of the pipe.
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Up to 10 ms, so that the kills fall at different points of the writes.
        usleep(random() % 10000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto onDisk = ReadFile(paths.records[0]).value();
        // Opens a journal on what the kill left behind, as a start would. Both the plain file and
        // the record it returns have to be whole.
        const auto started = SaveJournal(files, paths, [](std::string_view) {}).Read(0).value();
        for (const std::string& bytes : {onDisk, started}) {
            const auto player = nrbf::Deserialize<HeldraPlayerData>(bytes);
            ASSERT_EQ(player.LevelCompelete, std::vector(player.PlayerGold, player.PlayerGold));
        }
        statesSeen.insert(nrbf::Deserialize<HeldraPlayerData>(started).PlayerGold);
    }
    // If the children had written nothing, each round would find state 0 and the set would have
    // one entry.
    EXPECT_GT(statesSeen.size(), 1u);
}

TEST_F(Storage, ALoadSeesQueuedSavesAndTheEndOfTheAppWritesTheLast) {
    StartEngine();
    EXPECT_EQ(LoadGold(), std::nullopt);
    std::latch stalled(1), diskIsBack(1);
    int writes = 0;
    StorageTool::SetWriteFault([&](WriteStep step) {
        // Counted down for the first write only, as a latch must not go below zero.
        if (step == WriteStep::Write && ++writes == 1) stalled.count_down();
        diskIsBack.wait();
        return 0;
    });
    SaveGold(1);
    // Once the first save is being written, those that follow must wait behind it, and only the
    // last of them needs writing.
    stalled.wait();
    for (int gold = 2; gold <= 50; ++gold) SaveGold(gold);
    EXPECT_EQ(LoadGold(), 50);

    // Has to come before Quit, which waits for the queue and would otherwise never return.
    diskIsBack.count_down();
    Quit();
    EXPECT_EQ(GoldOnDisk(), 50);
    EXPECT_EQ(writes, 4) << "the first save and the last, each in the journal and the file";
}

TEST_F(Storage, AStartGivesTheJournalsRecordToTheFilesAndIgnoresADamagedOne) {
    StartEngine();
    EXPECT_TRUE(StorageTool::SaveTogether([] { SaveGold(7); }, "change"));
    Quit();
    const std::string journal = ReadFile(StorageTool::JournalPath(config.dataFolder)).value();
    PosixFiles files;
    // The state after a kill between the two writes: the journal has 7 and the file still has 3.
    WriteFileAtomically(files, File(), nrbf::Serialize(HeldraPlayerData{.PlayerGold = 3}));
    std::ofstream(File().string() + ".tmp") << "left by a kill";

    StartEngine();
    EXPECT_EQ(LoadGold(), 7);
    EXPECT_EQ(GoldOnDisk(), 7);
    EXPECT_TRUE(StorageTool::IsOnDisk("change"));
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
    EXPECT_FALSE(StorageTool::IsSavedTogether("another"));
    Quit();

    std::string damaged = journal;
    // One flipped bit, one missing byte at the end and plain rubbish must all be noticed. The
    // file's own 3 then counts, and the names in the journal are gone with it.
    damaged[damaged.size() / 2] ^= 1;
    for (const std::string& bad : {damaged, journal.substr(0, journal.size() - 1), std::string("rubbish")}) {
        WriteFileAtomically(files, StorageTool::JournalPath(config.dataFolder), bad);
        WriteFileAtomically(files, File(), nrbf::Serialize(HeldraPlayerData{.PlayerGold = 3}));
        StartEngine();
        // The journal is read at the first use of the tool, not by StartEngine, so its message
        // still comes after this.
        ClearLog();
        EXPECT_EQ(LoadGold(), 3);
        EXPECT_FALSE(StorageTool::IsSavedTogether("change"));
        EXPECT_THAT(RecentLog(), Logged("The saves' journal is damaged"));
        Quit();
    }
}

TEST_F(Storage, AnOlderVersionsNotesAreTakenOverOnceAndOnlyIfSound) {
    StartEngine();
    SaveGold(1);
    StorageTool::Flush();
    std::filesystem::remove(StorageTool::JournalPath());
    // Taken from the file with 1 gold, which is the state before the noted change.
    const std::string digest = Sha256Hex(ReadFile(File()).value());
    const auto hex = [](const std::string& bytes) {
        std::string text;
        for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
        return text;
    };
    // A note names a change and gives, for a file, the digest of the content it replaces and the
    // new bytes in hex.
    const std::string note = fmt::format("name noted\nfile {} {} {}\n", File().filename().string(), digest,
                                         hex(nrbf::Serialize(HeldraPlayerData{.PlayerGold = 2})));
    // Each line pairs a digest with a name. The second has the digest of the file as it stands, so
    // its change never reached the file and must not count as made.
    Preferences::SetString("Heldra_purchases", "0A0B credited\n" + digest + " lost\n");
    Preferences::SetString("Heldra_saved_changes", "kept\n");
    // A bad digit would turn into a byte of a file that replaces a sound one.
    Preferences::SetString("Heldra_save_note", note.substr(0, note.size() - 3) + "g0\n");
    Quit();

    StartEngine();
    EXPECT_TRUE(StorageTool::IsOnDisk("credited"));
    EXPECT_TRUE(StorageTool::IsOnDisk("kept"));
    EXPECT_FALSE(StorageTool::IsSavedTogether("lost"));
    EXPECT_FALSE(StorageTool::IsSavedTogether("noted"));
    EXPECT_EQ(LoadGold(), 1);
    EXPECT_FALSE(Preferences::Has("Heldra_save_note"));
    // The same note in sound form. The file still has the digest it names, so the next start
    // applies it and the gold becomes 2.
    Preferences::SetString("Heldra_save_note", note);
    Quit();

    StartEngine();
    EXPECT_TRUE(StorageTool::IsOnDisk("noted"));
    EXPECT_TRUE(StorageTool::IsOnDisk("credited")) << "the journal keeps what was taken over";
    EXPECT_EQ(LoadGold(), 2);
    EXPECT_EQ(GoldOnDisk(), 2);
}

TEST_F(Storage, EachDamagedFileIsKeptOnce) {
    StartEngine();
    // The repeated content must not make a second copy, so "second" ends up as number 2, not 3.
    for (const char* content : {"first", "first", "second"}) {
        std::ofstream(File()) << content;
        EXPECT_EQ(LoadGold(), std::nullopt);
    }
    SaveGold(5);
    StorageTool::Flush();

    EXPECT_THAT(RecentLog(), Logged("【本地读取数据异常】:"));
    EXPECT_EQ(ReadFile(File().string() + ".damaged1"), "first");
    EXPECT_EQ(ReadFile(File().string() + ".damaged2"), "second");
    EXPECT_EQ(GoldOnDisk(), 5);
}

TEST_F(Storage, PreferencesThatCannotBeOpenedAreLoggedAndChangesAreStillGuarded) {
    // A folder in the place of the database cannot be opened as one.
    std::filesystem::create_directories(config.dataFolder / "preferences.db");
    StartEngine();
    GameStorageManager().SetValue(SettingKey::kSound, false);
    EXPECT_THAT(RecentLog(), Logged("its data will not be kept"));
    // The names of changes are kept in the journal, so they do not depend on the preferences.
    EXPECT_TRUE(StorageTool::SaveTogether([] { SaveGold(1); }, "change"));
    StorageTool::Flush();
    EXPECT_TRUE(StorageTool::IsOnDisk("change"));
}

TEST_F(Storage, ASettingIsStoredUnderThePrefixFromItsFirstRead) {
    StartEngine();
    GameStorageManager settings;
    EXPECT_TRUE(settings.GetValue(SettingKey::kMusic, true));
    // The read above stored its default; -1 would mean that nothing was written.
    EXPECT_EQ(Preferences::GetInt("Heldra_music", -1), 1);

    settings.SetValue(SettingKey::kMusic, false);
    EXPECT_FALSE(settings.GetValue(SettingKey::kMusic, true));
    // The stored false comes back as 0 when read as a number, and the default 7 is not used.
    EXPECT_EQ(settings.GetValue(SettingKey::kMusic, 7), 0);
}

}  // namespace
