/*
 * Builds each line once, with an optional time and tag, and sends it to the console and, if saving
 * is on, to a file. The switches and the open file share one engine-global state, so a changed
 * switch applies from the next entry. Information is filtered before its text is built, while
 * errors and warnings go straight to `Write`.
 */
#include "core/log/debuger.h"

#include "core/log/log_file.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/files/files.h"

using engine::LogLevel;

namespace VeskEngine::Debuger {
namespace {

struct State {
    Options options;
    LogFile file;
};

/// The time and then `gap`, or nothing.
std::string GetLogTime(std::string_view gap) {
    // The gap is dropped along with the time, so a message without a time does not start with a
    // space.
    if (!Switches().EnableTime) return {};
    const auto now = engine::WallClock::Local();
    return fmt::format("{:02}:{:02}:{:02}.{:03}{}", now.hour, now.minute, now.second, now.millisecond, gap);
}

std::string GetLogText(std::string_view message) {
    return GetLogTime(" ").append(message);
}

// With the time on, tag "Shop" and message "open" give "09:05:07.042Shop::open"; with it off,
// "Shop::open".
std::string GetLogText(std::string_view tag, std::string_view message) {
    return fmt::format("{}{}::{}", GetLogTime(""), tag, message);
}

void LogToFile(std::string_view message) {
    if (!Switches().EnableSave) return;
    const auto now = engine::WallClock::Local();
    // Built for every entry, but `LogFile` uses it only while no file is open, so later entries
    // stay in the first file. The fields are zero-padded from year to second, so names sort by
    // time.
    const std::string name = fmt::format("{:04}_{:02}_{:02}T{:02}_{:02}_{:02}.log", now.year, now.month, now.day,
                                         now.hour, now.minute, now.second);
    engine::Global<State>().file.Write(engine::DataFolder() / "DebugerLog" / name, message, Switches().EnableStack);
}

void Write(LogLevel level, std::string_view mark, std::string_view text) {
    engine::Log(level, fmt::format("{}{}", kLogPreFix, text));
    LogToFile(fmt::format("{}{}", mark, text));
}

}  // namespace

Options& Switches() {
    return engine::Global<State>().options;
}

void Log(std::string_view message) {
    if (Switches().EnableLog) Write(LogLevel::Info, "[I]", GetLogText(message));
}

void Log(std::string_view tag, std::string_view message) {
    if (Switches().EnableLog) Write(LogLevel::Info, "[I]", GetLogText(tag, message));
}

void LogError(std::string_view message) {
    Write(LogLevel::Error, "[E]", GetLogText(message));
}

void LogError(std::string_view tag, std::string_view message) {
    Write(LogLevel::Error, "[E]", GetLogText(tag, message));
}

void LogWarning(std::string_view tag, std::string_view message) {
    Write(LogLevel::Warning, "W", GetLogText(tag, message));
}

}  // namespace VeskEngine::Debuger
