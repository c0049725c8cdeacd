/*
 * Forks a child that plays until it is killed, then starts the game again in the parent on the
 * same data folder and checks what is left. KillRepeatedly shares out the kills among players;
 * KillOnePlayer keeps one folder and configuration, and alternates RunAndKill with StartAgain.
 * Only death by SIGKILL counts as the expected end; any other comes back through a pipe as text
 * and becomes a finding. StartAgain's Driver is local, so that no engine is left in the parent at
 * the next fork.
 */
#include "monkey/lib/kills.h"

#include <csignal>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "driver/lib/island_walker.h"
#include "driver/lib/launch.h"
#include "driver/lib/level_player.h"
#include "driver/lib/scratch_folder.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "map/path/open_level.h"
#include "monkey/lib/checks.h"
#include "monkey/lib/episode.h"

using namespace engine;

namespace {

constexpr int kKillsPerPlayer = 8;
constexpr float kLongFrame = 1.f / 20;

// SIGKILL cannot be caught, so no destructor, flush or exit handler runs. The unused parameter
// lets this serve as a signal handler too.
void KillSelf(int = 0) {
    raise(SIGKILL);
}

/// Wherever the process is after this much of its own work.
void KillAfter(int microseconds) {
    std::signal(SIGPROF, KillSelf);
    // ITIMER_PROF counts processor time, so sleeping brings the kill no nearer. The microseconds
    // field has to stay below a million: 2500000 becomes 2 s and 500000. The interval stays zero,
    // so it fires once.
    const itimerval timer{.it_value = {microseconds / 1000000, microseconds % 1000000}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

/// Few moments lie inside a save, so some kills aim for one: this many steps of writing from now.
void KillInSave(int steps) {
    StorageTool::SetWriteFault([left = std::make_shared<int>(steps)](WriteStep) {
        // With 0 steps the next one kills, with 3 the fourth. The count sits behind a shared
        // pointer, so copies of the callback count together.
        if (--*left < 0) KillSelf();
        return 0;
    });
}

/// A purse that pays for levels and refills, whatever the kills have cost.
void TopUp() {
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 100000); });
}

/// Wins levels until one of them is the death of it. A win changes both records.
void DieInWin(Driver& game, Dice& dice) {
    IslandWalker::Diary diary;
    // There is no way out but the kill or an exception. If the chosen win takes fewer steps than
    // were rolled, the count stays armed and the next level goes on using it up.
    for (LevelPlayer player(game);;) {
        TopUp();
        IslandWalker(game, diary).StartNextLevel();
        const int level = PlayerLevel();
        const bool isLast = dice.Percent(70);
        // The purse is filled only when no move is left, just before the refill that it pays for.
        // The loop ends when no turn comes, or when neither a move nor a refill works.
        while (player.WaitForTurn() && (player.MakeMove() || (TopUp(), player.Refill()))) {
        }
        // While the level is unchanged, the win has yet to be saved; flushing first keeps earlier
        // writes out of the count that starts below.
        if (isLast && PlayerLevel() == level) StorageTool::Flush();
        if (isLast) KillInSave(dice.Range(0, 14));
        player.WaitForResult();
    }
}

/// What the child says before it ends by itself goes to its parent through `errors`.
[[noreturn]] void PlayUntilKilled(const Config& config, int errors) {
    std::string error = "it ended without an exception";
    try {
        Dice dice(*config.seed);
        // Way 0 kills by processor time, 1 at a step of writing, and 2 and 3 around a win, which
        // so gets half of the kills.
        const int way = dice.Range(0, 4);
        // Rolling the exponent first favours short times: the upper bound runs from 1024 to
        // 2097152 microseconds. The timer starts before the Driver exists, so the kill can also
        // fall in its construction.
        if (way == 0) KillAfter(dice.Range(1, 1 << dice.Range(10, 22)));
        Driver game(config);
        game.SetFrameSeconds(kLongFrame);
        // Here the bound is 8 to 512 steps, counted from before the launch, so the game's first
        // saves are within reach.
        if (way == 1) KillInSave(dice.Range(0, 1 << dice.Range(3, 10)));
        LaunchGame(game);
        if (way > 1) DieInWin(game, dice);
        Monkey::Tally tally;
        // Only ways 0 and 1 get here, and the monkey keeps the game busy until the kill arrives.
        for (Monkey monkey(game, dice, tally);;) monkey.Step();
    } catch (const std::exception& thrown) {
        error = thrown.what();
    } catch (...) {
        error = "an exception of an unknown type";
    }
    for (const std::string& fault : Faults()) error += "; fault: " + fault;
    // Nothing that could throw or allocate after this: the child must end here.
    [[maybe_unused]] const auto written = write(errors, error.data(), error.size());
    // Unlike exit, this runs no exit handlers and flushes no buffers, which the child shares by
    // copy with its parent.
    _exit(1);
}

std::string ReadAll(int from) {
    std::string text;
    char buffer[4096];
    // read gives 0 once no process holds the writing end open, which a killed child brings about
    // as well.
    for (ssize_t size; (size = read(from, buffer, sizeof buffer)) > 0;) text.append(buffer, size);
    return text;
}

/// Throws with the child's own account when it ends other than by its kill.
void RunAndKill(const Config& config) {
    int errors[2];
    if (pipe(errors) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    // Output still buffered would be copied by the fork and could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(errors[0]);
        PlayUntilKilled(config, errors[1]);
    }
    // The parent has to close its own writing end, or ReadAll would wait forever.
    close(errors[1]);
    // Read before waiting: a child whose message overfills the pipe cannot exit until someone
    // empties it.
    const std::string said = ReadAll(errors[0]);
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return;
    const std::string how = WIFSIGNALED(status) ? fmt::format("died of signal {}", WTERMSIG(status))
                                                : fmt::format("exited with status {}", WEXITSTATUS(status));
    throw std::runtime_error(
        fmt::format("the game ended before its kill: it {}{}", how, said.empty() ? "" : ": " + said));
}

// Compares the player's level with the last level of the last island. If either file does not
// load, that is no split.
bool AreSavesSplit() {
    HeldraPlayerData player;
    HeldraPlayerGameData game;
    return StorageTool::LoadClassFromLocal(player) && StorageTool::LoadClassFromLocal(game) &&
           player.PlayerLevelId != game.MapDatas.back().LevelDatas.back().LevelId;
}

/// Gives the level at which the player goes on.
int StartAgain(const Config& config, KillReport& report) {
    Driver game(config);
    game.SetFrameSeconds(kLongFrame);
    CheckFilesAreWhole();
    // This has to come before LaunchGame, after which the records must agree again.
    report.splitSaves += AreSavesSplit();
    LaunchGame(game);
    CheckRecordsAgree();
    TopUp();
    IslandWalker::Diary diary;
    IslandWalker(game, diary).StartNextLevel();
    LevelPlayer player(game);
    // Playable means that the start led to the player's own level, that a turn came, and that a
    // move was possible.
    if (PlayMgr().selectLevelId != PlayerLevel() || !player.WaitForTurn() || !player.MakeMove()) {
        throw std::runtime_error(fmt::format("level {} cannot be played", PlayerLevel()));
    }
    // Writes out what this start has changed, so that the files are checked once more after new
    // saves.
    StorageTool::Flush();
    CheckFilesAreWhole();
    if (!Faults().empty()) throw std::runtime_error(Faults().front());
    return PlayerLevel();
}

void KillOnePlayer(Dice& dice, int count, KillReport& report) {
    const ScratchFolder folder;
    Config config = RollStart(dice, folder.Path());
    // A lastLevel of 0 means that no restart has been made yet, so the first one sets the mark and
    // gains nothing: levels 5, 5 and 7 add up to a gain of 2.
    for (int lastLevel = 0; count > 0; --count) {
        config.seed = dice.Bits();
        RunAndKill(config);
        *config.now += dice.OneOf({600, 90000});
        const int level = StartAgain(config, report);
        if (level < lastLevel) throw std::runtime_error(fmt::format("level {} fell back to {}", lastLevel, level));
        if (lastLevel > 0) report.levelsGained += level - lastLevel;
        lastLevel = level;
    }
}

}  // namespace

KillReport KillRepeatedly(std::uint64_t seed, int count) {
    KillReport report;
    // A count of 20 gives three players with 8, 8 and 4 kills, on consecutive seeds. A finding
    // ends that player, whose remaining kills are dropped, and the next seed goes on.
    for (; count > 0; count -= kKillsPerPlayer, ++seed) {
        try {
            Dice dice(seed);
            KillOnePlayer(dice, std::min(count, kKillsPerPlayer), report);
        } catch (const std::exception& error) {
            report.findings.push_back(fmt::format("seed {}: {}", seed, error.what()));
        }
    }
    return report;
}
