#include <csignal>
#include <fstream>
#include <latch>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "data/data_test.h"
#include "data/storage/game_storage_manager.h"
#include "data/storage/storage_tool.h"
#include "data/storage/write_queue.h"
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
    int GoldOnDisk() const { return nrbf::Deserialize<HeldraPlayerData>(ReadFile(File()).value()).PlayerGold; }

    static void SaveGold(int gold) { StorageTool::SaveClassToLocal(HeldraPlayerData{.PlayerGold = gold}); }
    static std::optional<int> LoadGold() {
        HeldraPlayerData player;
        return StorageTool::LoadClassFromLocal(player) ? std::optional(player.PlayerGold) : std::nullopt;
    }
};

TEST_F(Storage, AFailureAtAnyStepLeavesAWholeFile) {
    StartEngine();
    using enum WriteStep;
    for (WriteStep failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        StorageTool::SetWriteFault({});
        SaveGold(1);
        StorageTool::Flush();
        ClearLog();

        StorageTool::SetWriteFault([failing](WriteStep step) { return step == failing ? ENOSPC : 0; });
        SaveGold(2);
        StorageTool::Flush();
        EXPECT_EQ(GoldOnDisk(), failing == SyncFolder ? 2 : 1);
        EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
        EXPECT_THAT(RecentLog(), Logged("【保存文件到本地失败】"));
        EXPECT_EQ(LoadGold(), 2) << "a rebuild of the records would lose the change";
    }
}

TEST_F(Storage, AKillAtAnyMomentLeavesAWholeFile) {
    // Every state has another length, and says how long it is.
    const auto state = [](int number) {
        const int length = 1 + number * 7919 % 20000;
        return nrbf::Serialize(HeldraPlayerData{.PlayerGold = length, .LevelCompelete = std::vector(length, length)});
    };
    const std::filesystem::path file = folder / "save";
    WriteFileAtomically(file, state(0));
    std::mt19937 random(1);
    std::set<int> statesSeen;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteQueue queue([](std::string_view) { _exit(1); });
            for (int number = round * 1000;; ++number) {
                queue.Push(file, state(number % 100000));
                if (number != round * 1000) continue;
                queue.Flush();
                close(ready[1]);
            }
        }
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(random() % 10000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto player = nrbf::Deserialize<HeldraPlayerData>(ReadFile(file).value());
        ASSERT_EQ(player.LevelCompelete, std::vector(player.PlayerGold, player.PlayerGold));
        statesSeen.insert(player.PlayerGold);
    }
    EXPECT_GT(statesSeen.size(), 1u);
}

TEST_F(Storage, ALoadSeesQueuedSavesAndTheEndOfTheAppWritesTheLast) {
    StartEngine();
    EXPECT_EQ(LoadGold(), std::nullopt);
    std::latch stalled(1), diskIsBack(1);
    int writes = 0;
    StorageTool::SetWriteFault([&](WriteStep step) {
        if (step == WriteStep::Open && ++writes == 1) stalled.count_down();
        diskIsBack.wait();
        return 0;
    });
    SaveGold(1);
    stalled.wait();
    for (int gold = 2; gold <= 50; ++gold) SaveGold(gold);
    EXPECT_EQ(LoadGold(), 50);

    diskIsBack.count_down();
    Quit();
    EXPECT_EQ(GoldOnDisk(), 50);
    EXPECT_EQ(writes, 2);
}

TEST_F(Storage, AChangeLeftUnwrittenReachesTheFileThatMissedItAtTheNextStartAndALaterSaveStays) {
    StartEngine();
    SaveGold(1);
    StorageTool::SaveClassToLocal(HeldraPlayerGameData{.UserId = "before"});
    StorageTool::Flush();
    StorageTool::SetWriteFault([](WriteStep) { return ENOSPC; });
    StorageTool::SaveTogether(
        [] {
            SaveGold(2);
            StorageTool::SaveClassToLocal(HeldraPlayerGameData{.UserId = "after"});
        },
        "change");
    EXPECT_TRUE(StorageTool::IsSavedTogether("change"));
    EXPECT_FALSE(StorageTool::IsOnDisk("change"));
    Quit();
    // Then a later save of the player's record alone got through.
    WriteFileAtomically(File(), nrbf::Serialize(HeldraPlayerData{.PlayerGold = 3}));

    StartEngine();
    HeldraPlayerGameData game;
    ASSERT_TRUE(StorageTool::LoadClassFromLocal(game));
    EXPECT_EQ(game.UserId, "after");
    EXPECT_EQ(GoldOnDisk(), 3);
    EXPECT_TRUE(StorageTool::IsOnDisk("change"));
    EXPECT_FALSE(StorageTool::IsSavedTogether("another"));
}

TEST_F(Storage, APurchaseNotedByAnOlderVersionIsKnownIfItsCreditReachedThePlayersFile) {
    StartEngine();
    SaveGold(1);
    StorageTool::Flush();
    const std::string digest = Sha256Hex(ReadFile(File()).value());
    Preferences::SetString("Heldra_purchases", "0A0B credited\n" + digest + " lost\n");
    Quit();

    StartEngine();
    EXPECT_TRUE(StorageTool::IsOnDisk("credited"));
    EXPECT_FALSE(StorageTool::IsSavedTogether("lost"));
}

TEST_F(Storage, EachDamagedFileIsKeptOnce) {
    StartEngine();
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

TEST_F(Storage, ASettingIsStoredUnderThePrefixFromItsFirstRead) {
    StartEngine();
    GameStorageManager settings;
    EXPECT_TRUE(settings.GetValue(SettingKey::kMusic, true));
    EXPECT_EQ(Preferences::GetInt("Heldra_music", -1), 1);

    settings.SetValue(SettingKey::kMusic, false);
    EXPECT_FALSE(settings.GetValue(SettingKey::kMusic, true));
    EXPECT_EQ(settings.GetValue(SettingKey::kMusic, 7), 0);
}

}  // namespace
