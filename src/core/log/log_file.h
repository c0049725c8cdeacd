#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

/// A file of log entries that is made at its first entry. Not thread-safe by itself.
class LogFile {
public:
    /// `nameIfNew` is used only while no file is open. If none can be opened, the console says so and the entry is
    /// lost.
    void Write(const std::filesystem::path& nameIfNew, std::string_view entry, bool withStack);

private:
    bool Open(const std::filesystem::path& file);

    std::ofstream stream_;
};

/// What every logger puts before its console lines.
inline constexpr std::string_view kLogPreFix = "> ";
