#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/events.h"

namespace platform {

/// A file of JSON lines in the sandbox folder, in place of a service that would be sent them. When it is full it
/// becomes "NAME.old" and a new one begins. It never waits for the disk.
class Journal {
public:
    using Entry = nlohmann::ordered_json;

    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit Journal(std::string_view name);

    /// Adds the time to the entry. A line that cannot be written is lost.
    void Append(Entry entry);

private:
    void Open();

    std::filesystem::path file_;
    std::ofstream stream_;
    std::uintmax_t size_ = 0;
};

Journal::Entry ToJson(const EventParameters& parameters);

}  // namespace platform
