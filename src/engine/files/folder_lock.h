#pragma once

#include <filesystem>

namespace engine {

/// Creates a folder that only its owner can enter, and keeps other processes from using it at the same time.
class FolderLock {
public:
    /// Throws `StartError`.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace engine
