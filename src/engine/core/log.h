#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The console log: warnings and errors go to standard error, and information too under HELDRA_VERBOSE=1.
/// Any thread may write.
void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

/// The latest entries of this run, oldest first, leaving out the first `skip` ever written.
std::vector<LogEntry> RecentLog(std::size_t skip = 0);
/// How many entries this run has written.
std::size_t LogCount();

/// Logs a defect of the program or its assets and adds it to `Faults`.
void ReportFault(std::string_view text);
/// Every exception that reached the frame loop and every asset that was missing, in this run.
std::vector<std::string> Faults();
void ClearFaults();
/// A fault after which the game cannot be played. The main loop ends with this line; the driver goes on.
void ReportFatalFault(std::string_view text);
/// Empty when there has been none.
std::string FatalFault();
/// Forgets entries and faults, for a new run.
void ClearLog();

/// Runs a callback so that an exception ends only that callback.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(error.what());
    }
}

}  // namespace engine
