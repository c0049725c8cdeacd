/*
 * Writes each error to the console first and then, once `InitGameLog` has run, to a file with a
 * stack trace. The mutex guards `run`, which holds the folder and the open file; an empty `run`
 * means console only, both before the start and after the engine's end.
 */
#include "core/log/game_log.h"

#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "core/log/log_file.h"
#include "core/util/time_util.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"

namespace OrloFramework::GameLog {
namespace {

struct Run {
    std::filesystem::path LogFileDir;
    LogFile file;
};

// Not an engine::Global, because the save worker writes here too.
std::mutex mutex;
std::optional<Run> run;

std::string GetLogTime() {
    return TimeUtil::LocalTimeText();
}

std::string GetLogText(std::string_view tag, std::string_view message) {
    return fmt::format("{} [{}]::{}", GetLogTime(), tag, message);
}

void LogToFile(std::string_view message, bool enableStack) {
    const std::scoped_lock lock(mutex);
    if (!run) return;
    // The name counts only for the entry that opens the file.
    run->file.Write(run->LogFileDir / (engine::ReplaceAll(GetLogTime(), "-", "_") + ".log"), message, enableStack);
}

void WriteError(std::string_view text) {
    // Done before the lock is taken, so the console gets the line even when there is no file.
    engine::LogError(fmt::format("{}{}", kLogPreFix, text));
    LogToFile(fmt::format("[E]{}", text), true);
}

}  // namespace

void InitGameLog() {
    const std::scoped_lock lock(mutex);
    // A repeated call keeps the open file and does not register a second end callback.
    if (run) return;
    run.emplace(Run{.LogFileDir = engine::DataFolder() / "Log"});
    engine::AtEngineEnd([] {
        // This runs later, when the outer lock is gone, so it needs its own. The reset closes the
        // file.
        const std::scoped_lock endLock(mutex);
        run.reset();
    });
}

void LogError(std::string_view message) {
    WriteError(GetLogTime().append(message));
}

void LogError(std::string_view tag, std::string_view message) {
    WriteError(GetLogText(tag, message));
}

}  // namespace OrloFramework::GameLog
