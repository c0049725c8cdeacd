/*
 * Appends JSON entries as lines to a file and keeps its own byte count, so that the size limit is
 * checked without asking the file system again. Opening measures what an earlier run left behind
 * and continues from there. When a line would pass the limit, the file is renamed and opened
 * afresh before the line is written.
 */
#include "platform/sandbox/journal.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/json_text.h"
#include "platform/sandbox/sandbox_files.h"

namespace platform {

Journal::Journal(std::string_view name) : file_(SandboxFile(name)) {
    Open();
}

void Journal::Open() {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    size_ = std::filesystem::file_size(file_, error);
    // On failure, as for a file that does not exist yet, file_size returns the largest value,
    // which would overflow the sum in Append.
    if (error) size_ = 0;
    stream_ = std::ofstream(file_, std::ios::app);
    if (!stream_) engine::LogWarning("Cannot write " + file_.string());
}

void Journal::Append(Entry entry) {
    if (!stream_) return;
    entry["time"] = static_cast<std::int64_t>(engine::WallClock::Now());
    const std::string line = JsonText(entry) + '\n';
    // A line that fits exactly still goes in: after 1,048,570 bytes, 6 more are accepted, while 7
    // begin a new file.
    if (size_ + line.size() > kMaxBytes) {
        stream_.close();
        std::error_code error;
        std::filesystem::rename(file_, file_.string() + ".old", error);
        if (error) return;
        Open();
    }
    stream_ << line << std::flush;
    size_ += line.size();
}

Journal::Entry ToJson(const EventParameters& parameters) {
    auto object = Journal::Entry::object();
    for (const auto& [key, value] : parameters) {
        object[key] = std::visit(
            []<class T>(const T& held) -> Journal::Entry {
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return nullptr;
                } else {
                    return held;
                }
            },
            value);
    }
    return object;
}

}  // namespace platform
