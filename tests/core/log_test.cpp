/*
 * Checks where log entries end up: the error file, the recent entries in memory and the file of
 * Debuger. Logs starts the engine and then the game log, and the tests move the game's clock with
 * Skip, because file names and entries carry its time.
 */
#include "engine/core/log.h"

#include <thread>

#include <gmock/gmock.h>

#include "core/log/debuger.h"
#include "core/log/game_log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "support/game_test.h"

using namespace engine;
using namespace testing;
namespace GameLog = OrloFramework::GameLog;
namespace Debuger = VeskEngine::Debuger;

namespace {

struct Logs : GameTest {
    Logs() {
        StartEngine();
        GameLog::InitGameLog();
    }
};

TEST_F(Logs, ErrorsOfARunGoToOneFileNamedAfterTheFirst) {
    EXPECT_FALSE(exists(DataFolder() / "Log"));
    GameLog::LogError("plain");
    game->Skip(300);
    std::jthread([] { GameLog::LogError("tag", "from a worker"); }).join();

    const std::string text = ReadFile(DataFolder() / "Log/2026_03_02_12_00_00.log").value();
    // An entry takes two lines, its text and where it came from. The last, empty part follows the
    // final line end.
    EXPECT_THAT(Split(text, '\n'), ElementsAre("[E]2026-03-02-12-00-00plain", StartsWith("  at "),
                                               "[E]2026-03-02-12-05-00 [tag]::from a worker", StartsWith("  at "), ""));
}

TEST_F(Logs, AFileThatCannotBeMadeCostsOnlyThatEntry) {
    // The link leads nowhere, so the folder cannot be made. Removing it later deletes the link
    // itself.
    create_symlink("/nowhere/at/all", DataFolder() / "Log");
    GameLog::LogError("lost");
    EXPECT_THAT(RecentLog().back().text, StartsWith("LogToCache() "));
    remove(DataFolder() / "Log");
    // One second later, the name shows that the file is called after the first error that could be
    // written.
    game->Skip(1);
    GameLog::LogError("kept");
    EXPECT_THAT(ReadFile(DataFolder() / "Log/2026_03_02_12_00_01.log").value(), HasSubstr("kept"));
}

TEST_F(Logs, TaggedInformationNeedsItsSwitch) {
    // Marks where this test's entries begin, since starting the engine may log too.
    const std::size_t before = LogCount();
    Debuger::Log("hidden");
    Debuger::LogWarning("tag", "warned");
    Debuger::Switches() = {.EnableLog = true, .EnableTime = false, .EnableSave = true};
    Debuger::LogFormat("{} cards", 5);
    EXPECT_THAT(RecentLog(before),
                ElementsAre(Field(&LogEntry::text, "> 12:00:00.000tag::warned"), Field(&LogEntry::text, "> 5 cards")));
    // The warning is absent because it came before EnableSave was set.
    EXPECT_EQ(ReadFile(DataFolder() / "DebugerLog/2026_03_02T12_00_00.log"), "[I]5 cards\n");
}

}  // namespace
