/*
 * Keeps the run's log, its faults and the last fatal fault in one console behind one mutex. Faults
 * pass through `Log` as well, so they also show up among the entries. The mutex is not recursive,
 * so functions that call one another do so before they take the lock.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kMostKept = 1000;

struct Console {
    std::mutex mutex;
    std::deque<LogEntry> entries;
    std::size_t written = 0;
    std::vector<std::string> faults;
    std::string fatal;
    // Read once, when the console is first used; being set is enough, whatever the value.
    const bool verbose = std::getenv("HELDRA_VERBOSE") != nullptr;
};

Console& TheConsole() {
    static Console console;
    return console;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    if (level != LogLevel::Info || console.verbose) {
        constexpr const char* kLabels[] = {"info", "warning", "error"};
        std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()),
                     text.data());
    }
    console.entries.push_back({level, std::string(text)});
    ++console.written;
    // `written` goes on counting when old entries fall out, so that `skip` in `RecentLog` keeps
    // its meaning.
    if (console.entries.size() > kMostKept) console.entries.pop_front();
}

std::vector<LogEntry> RecentLog(std::size_t skip) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    // With 1500 written and 1000 kept, a skip of 1200 gives the last 300, and a skip of 100 gives
    // all 1000. A skip beyond `written` gives none.
    const auto count = std::min(console.entries.size(), console.written - std::min(skip, console.written));
    return {console.entries.end() - static_cast<std::ptrdiff_t>(count), console.entries.end()};
}

std::size_t LogCount() {
    const std::lock_guard lock(TheConsole().mutex);
    return TheConsole().written;
}

void ReportFault(std::string_view text) {
    LogError(text);
    const std::lock_guard lock(TheConsole().mutex);
    // Unlike the log, a full list keeps the earliest faults and drops the new ones.
    if (TheConsole().faults.size() < kMostKept) TheConsole().faults.emplace_back(text);
}

std::vector<std::string> Faults() {
    const std::lock_guard lock(TheConsole().mutex);
    return TheConsole().faults;
}

void ClearFaults() {
    const std::lock_guard lock(TheConsole().mutex);
    TheConsole().faults.clear();
    TheConsole().fatal.clear();
}

void ReportFatalFault(std::string_view text) {
    ReportFault(text);
    const std::lock_guard lock(TheConsole().mutex);
    TheConsole().fatal = text;
}

std::string FatalFault() {
    const std::lock_guard lock(TheConsole().mutex);
    return TheConsole().fatal;
}

void ClearLog() {
    ClearFaults();
    const std::lock_guard lock(TheConsole().mutex);
    TheConsole().entries.clear();
    TheConsole().written = 0;
}

}  // namespace engine
