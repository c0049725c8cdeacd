/*
 * Appends entries to a file that is opened on demand, each optionally followed by a stack trace
 * line. While opening fails, every write tries again with the name it was given.
 */
#include "core/log/log_file.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include <execinfo.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace {

/// On one line, in the form that addr2line resolves.
std::string StackTrace() {
    // Innermost calls come first; beyond 24 frames the outermost are cut off.
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    // The names are one allocated block, so freeing the array frees the strings too. It is null on
    // failure, which leaves the list empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth), &std::free);
    return fmt::format("  at {}", fmt::join(std::span(names.get(), names ? depth : 0), " < "));
}

}  // namespace

void LogFile::Write(const std::filesystem::path& nameIfNew, std::string_view entry, bool withStack) {
    if (!stream_.is_open() && !Open(nameIfNew)) return;
    // Resets the error state of an earlier failed write, which would otherwise make the stream
    // ignore all later ones.
    stream_.clear();
    stream_ << entry << '\n';
    if (withStack) stream_ << StackTrace() << '\n';
    // Hands the entry to the system at once, so that it is not lost in the buffer if the program
    // crashes.
    stream_.flush();
}

bool LogFile::Open(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    stream_.open(file, std::ios::app);
    if (!stream_.is_open()) engine::LogError("LogToCache() cannot open " + file.string());
    return stream_.is_open();
}
