/*
 * Creates the data folder and holds an exclusive flock on a file in it for as long as the object
 * lives.
 */
#include "engine/files/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/engine.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    // True only when the folder was made just now, so the rights of an existing one are left
    // alone.
    if (std::filesystem::create_directories(folder, ignored)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
    descriptor_ =
        access(folder.c_str(), W_OK) == 0 ? open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600) : -1;
    if (descriptor_ < 0) {
        throw StartError(
            fmt::format("cannot write to the data folder {} ({}): mend its rights, or name another with --data-dir",
                        folder.string(), std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run after a constructor throws.
        close(descriptor_);
        throw StartError(fmt::format(
            "another copy of the game is using {}: close it, or name another folder with --data-dir", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor gives up the lock; the file itself stays.
    close(descriptor_);
}

}  // namespace engine
