#include "core/log/game_log.h"

#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "core/log/log_file.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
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
    const auto now = engine::WallClock::Local();
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace

void InitGameLog() {
    const std::scoped_lock lock(mutex);
    if (run) return;
    run.emplace(engine::DataFolder() / "Log");
    engine::AtEngineEnd([] {
        const std::scoped_lock endLock(mutex);
        run.reset();
    });
}

void LogError(std::string_view message) {
    const std::string time = GetLogTime();
    engine::LogError(fmt::format("{}{}{}", kLogPreFix, time, message));
    const std::scoped_lock lock(mutex);
    if (!run) return;
    run->file.Write(run->LogFileDir / (engine::ReplaceAll(time, "-", "_") + ".log"),
                    fmt::format("[E]{}{}", time, message), true);
}

void LogError(std::string_view tag, std::string_view message) {
    LogError(fmt::format(" [{}]::{}", tag, message));
}

}  // namespace OrloFramework::GameLog
