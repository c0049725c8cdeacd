#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "data/storage/storage_tool.h"

/// Kills the game at every write of a save file during one action, and looks at what each kill leaves.
template <class Base>
class KillTest : public Base {
protected:
    /// The two records as the next start finds them.
    struct Records {
        HeldraPlayerData player;
        HeldraPlayerGameData game;
    };
    struct Outcome {
        bool isPaid = false;
        bool isMarked = false;  ///< As taken, so that it is not offered again.
    };
    using Read = std::function<Outcome(const Records&)>;

    /// From the save that `Prepare` left, runs `open` and then `take` in a child process, killed just before the n-th
    /// write of a save file or just after it has replaced the file, for n = 0, 1, ... until `take` ends first. After
    /// each, a new start reads the records: a reward must be paid and marked, or neither, and both once `take` ends.
    /// A reward that the game pays on screen after a start is read after `restart`, which goes on from the start.
    void KillAtEveryWrite(const std::function<void()>& open, const std::function<void()>& take, const Read& read,
                          const std::function<void()>& restart = {}) {
        namespace fs = std::filesystem;
        this->Quit();
        const fs::path saved = this->folder / "saved";
        fs::remove_all(saved);
        fs::copy(this->config.dataFolder, saved, fs::copy_options::recursive);
        const Outcome before = read(Load());
        ASSERT_FALSE(before.isPaid || before.isMarked) << "the save holds the reward already";
        for (int kill = 0;; ++kill) {
            SCOPED_TRACE("killed at step " + std::to_string(kill));
            fs::remove_all(this->config.dataFolder);
            fs::copy(saved, this->config.dataFolder, fs::copy_options::recursive);
            const bool isDone = RunUntilKilled(open, take, kill);
            const Outcome outcome = read(Load(restart));
            EXPECT_EQ(outcome.isPaid, outcome.isMarked) << (outcome.isPaid ? "paid and still open" : "lost");
            EXPECT_TRUE(!isDone || (outcome.isPaid && outcome.isMarked)) << "the reward was not taken";
            if (isDone || testing::Test::HasFatalFailure()) return;
        }
    }

private:
    Records Load(const std::function<void()>& restart = {}) {
        this->StartEngine();
        if (restart) restart();
        Records records;
        StorageTool::LoadClassFromLocal(records.player);
        StorageTool::LoadClassFromLocal(records.game);
        this->Quit();
        return records;
    }

    /// Whether `take` ended before its kill.
    bool RunUntilKilled(const std::function<void()>& open, const std::function<void()>& take, int kill) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            try {
                open();
                // The queue copies the fault for each write, so the count lives outside it.
                StorageTool::SetWriteFault([left = std::make_shared<int>(kill)](WriteStep step) {
                    if ((step == WriteStep::Write || step == WriteStep::SyncFolder) && (*left)-- == 0) raise(SIGKILL);
                    return 0;
                });
                take();
                StorageTool::Flush();
                _exit(0);
            } catch (const std::exception& error) {
                std::cerr << error.what() << std::endl;
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game ended before its kill";
        return true;
    }
};
