#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

/// A zip file in memory. Nothing of it is ever written to disk.
class Archive {
public:
    static constexpr std::size_t kMaxEntryBytes = 32 << 20;

    /// Null unless the bytes are a sound zip file.
    static std::unique_ptr<Archive> Open(std::string bytes);
    Archive(const Archive&) = delete;
    ~Archive();

    /// Empty when the entry is missing or damaged, or unpacks to more than `limit`.
    std::optional<std::string> Read(const std::string& name, std::size_t limit = kMaxEntryBytes) const;

private:
    explicit Archive(std::string bytes);

    const std::string bytes_;
    zip* zip_ = nullptr;
};

}  // namespace engine
