/*
 * Wins a level while the saves cannot be written, and checks that the win is left out of the files
 * and of the player's progress. The fixture starts level 6 and keeps the bytes of both save files
 * for comparison. Each test blocks writing, plays to a win, lifts the block and wins again, and
 * that second win must outlast a restart.
 */
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "driver/lib/island_walker.h"
#include "driver/lib/level_player.h"
#include "engine/files/files.h"
#include "map/path/open_level.h"
#include "monkey/lib/checks.h"
#include "monkey/lib/full_disk.h"
#include "support/saves.h"

namespace {

namespace fs = std::filesystem;

/// Lets file permissions bind root too: in this thread, and in those that it starts from now on.
class BoundByPermissions {
public:
    // Clears one bit in the effective set only; the permitted set keeps it, which lets the
    // destructor raise it again. The capability's number is below 32, so it lies in the first of
    // the two words.
    BoundByPermissions() {
        syscall(SYS_capget, &header_, before_.data());
        auto lowered = before_;
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, lowered.data());
    }
    ~BoundByPermissions() { syscall(SYS_capset, &header_, before_.data()); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

class BadDisk : public SavedGameTest {
protected:
    static constexpr int kLevel = 6;

    BadDisk() {
        LaunchAt({.level = kLevel});
        game->SetFrameSeconds(1.f / 20);
        IslandWalker(*game, diary).StartNextLevel();
        // Taken after the level has started, so what starting it writes does not count as a
        // change.
        before = SaveFiles();
    }

    std::pair<std::string, std::string> SaveFiles() const {
        // Reading before pending writes are finished could compare old bytes.
        StorageTool::Flush();
        return {engine::ReadFile(StorageTool::PathOf<HeldraPlayerData>()).value(),
                engine::ReadFile(StorageTool::PathOf<HeldraPlayerGameData>()).value()};
    }

    /// Tells whether the files stayed as they were.
    bool WinLevel() {
        while (!LevelPlayer(*game).PlayLevel(10)) IslandWalker(*game, diary).StartNextLevel();
        // Reached only after a win, as a lost round starts the level again. Back on the island,
        // the files are compared with the bytes from the constructor.
        IslandWalker(*game, diary).WalkToIsland();
        return SaveFiles() == before;
    }

    void ExpectWinSurvivesRestart() {
        // Noted before the restart, so that the gold in memory is compared with the gold loaded
        // from disk.
        const int gold = PlayMgr().GetPlayerGoldNum();
        Restart();
        EXPECT_NO_THROW(CheckFilesAreWhole());
        EXPECT_EQ(PlayerLevel(), kLevel + 1);
        EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), gold);
    }

    // As a member it is set up before the constructor's body launches the game, so threads started
    // there inherit the lowered rights.
    BoundByPermissions bound;
    IslandWalker::Diary diary;
    std::pair<std::string, std::string> before;
};

/// A change that cannot be guarded is not made: the level stays to be won once the saves are written again.
TEST_F(BadDisk, AWinOnAFullDiskIsNotMadeAndOneWithRoomAgainIs) {
    // Held in an optional so that the disk can be freed in mid-test, before anything is asserted.
    std::optional<FullDisk> full(std::in_place);
    const bool areFilesUntouched = WinLevel();
    full.reset();
    EXPECT_TRUE(areFilesUntouched);
    EXPECT_EQ(PlayerLevel(), kLevel);

    IslandWalker(*game, diary).StartNextLevel();
    EXPECT_FALSE(WinLevel());
    ExpectWinSurvivesRestart();
}

TEST_F(BadDisk, AWinInAReadOnlyFolderIsNotMadeAndOneAfterTheNextSaveThatSucceedsIs) {
    fs::permissions(config.dataFolder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(WinLevel());
    fs::permissions(config.dataFolder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(PlayerLevel(), kLevel);

    // Makes a small change so that a save is tried again now that the folder can be written.
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 1); });
    // Polls every millisecond, for about ten seconds at least before giving up.
    for (int wait = 0; wait < 10000 && !StorageTool::IsAllWritten(); ++wait) usleep(1000);
    EXPECT_TRUE(StorageTool::IsAllWritten());
    IslandWalker(*game, diary).StartNextLevel();
    EXPECT_FALSE(WinLevel());
    ExpectWinSurvivesRestart();
}

}  // namespace
