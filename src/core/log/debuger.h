#pragma once

#include <string_view>

#include <fmt/format.h>

/// The tagged console log. Information needs `EnableLog`; warnings and errors are always written. Main thread only.
namespace VeskEngine::Debuger {

struct Options {
    bool EnableLog = false;
    bool EnableTime = true;
    /// Also write to one file a run in DebugerLog/.
    bool EnableSave = false;
    /// A stack trace after every entry of that file.
    bool EnableStack = false;
};

Options& Switches();

void Log(std::string_view message);
void Log(std::string_view tag, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);

template <class... Values>
void LogFormat(fmt::format_string<Values...> message, Values&&... values) {
    if (Switches().EnableLog) Log(fmt::format(message, std::forward<Values>(values)...));
}

}  // namespace VeskEngine::Debuger

/// The general debug log. It is silent in every build.
namespace Debugger {

inline void Log(std::string_view) {}
inline void LogError(std::string_view) {}
inline void LogWarning(std::string_view) {}

}  // namespace Debugger
