/*
 * Carries out file changes on the device and builds the atomic replacement from them. Each change
 * arrives as a variant, and `PosixFiles::Change` picks the system calls for its kind.
 * `FaultyFiles` sits in front of another layer and can fail a change before it gets there.
 * Failures leave as `std::system_error`, with the path that the step was working on.
 */
#include "data/storage/file_layer.h"

#include <cerrno>
#include <system_error>
#include <utility>
#include <variant>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The default argument reads `errno` at the call, so call this before anything else can overwrite
// it.
[[noreturn]] void Fail(const fs::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), file.string());
}

/// Runs the call again when a signal breaks it off.
template <class Call>
auto Retried(const fs::path& file, Call call) {
    for (;;) {
        // The result goes back to the caller because for `read` and `write` it is a byte count.
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) Fail(file);
    }
}

class Descriptor {
public:
    /// Unless `isMissingOk`, a file that cannot be opened throws.
    Descriptor(const fs::path& file, int flags, mode_t mode = 0, bool isMissingOk = false)
        : file_(file), number_(open(file.c_str(), flags | O_CLOEXEC, mode)) {
        while (number_ < 0 && errno == EINTR) number_ = open(file.c_str(), flags | O_CLOEXEC, mode);
        // Where a missing file is allowed, the object stays without a descriptor, and the caller
        // must ask `IsOpen`.
        if (number_ < 0 && !(isMissingOk && errno == ENOENT)) Fail(file);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Get() const { return number_; }
    /// A failed close may be a failed write.
    void Close() {
        // An interrupted close is not repeated: Linux has already released the number, and a
        // second close could hit another thread's file.
        if (close(std::exchange(number_, -1)) != 0 && errno != EINTR) Fail(file_);
    }

private:
    // Only a reference, so the path must outlive the descriptor.
    const fs::path& file_;
    int number_;
};

// Opens the path anew, which is enough because `fsync` flushes the file itself and not just what
// one descriptor wrote.
void SyncPath(const fs::path& path, int flags) {
    Descriptor descriptor(path, flags);
    Retried(path, [&] { return fsync(descriptor.Get()); });
}

/// Helps `std::visit` take one lambda a kind.
template <class... Kinds>
struct Each : Kinds... {
    using Kinds::operator()...;
};

}  // namespace

WriteStep StepOf(const FileChange& change) {
    // Relies on `FileChange` and `WriteStep` listing the steps in the same order: a `FolderSync`
    // has index 3, which is `WriteStep::SyncFolder`. Change both together.
    return static_cast<WriteStep>(change.index());
}

const fs::path& PathOf(const FileChange& change) {
    // The return types are spelled out because a lambda would otherwise return a copy, and the
    // reference handed out would dangle.
    return std::visit(Each{[](const FileWrite& step) -> const fs::path& { return step.file; },
                           [](const FileSync& step) -> const fs::path& { return step.file; },
                           [](const FileRename& step) -> const fs::path& { return step.to; },
                           [](const FolderSync& step) -> const fs::path& { return step.folder; },
                           [](const FileRemoval& step) -> const fs::path& { return step.file; }},
                      change);
}

void PosixFiles::Change(const FileChange& change) {
    std::visit(Each{[](const FileWrite& step) {
                        Descriptor out(step.file, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
                        for (std::string_view bytes = step.bytes; !bytes.empty();) {
                            // Moves past the bytes that were taken, since one write may accept
                            // fewer than it was given.
                            bytes.remove_prefix(
                                Retried(step.file, [&] { return write(out.Get(), bytes.data(), bytes.size()); }));
                        }
                        // Closed by hand because the destructor would drop the error.
                        out.Close();
                    },
                    [](const FileSync& step) { SyncPath(step.file, O_RDONLY); },
                    [](const FileRename& step) {
                        Retried(step.from, [&] { return rename(step.from.c_str(), step.to.c_str()); });
                    },
                    [](const FolderSync& step) { SyncPath(step.folder, O_RDONLY | O_DIRECTORY); },
                    [](const FileRemoval& step) {
                        if (unlink(step.file.c_str()) != 0 && errno != ENOENT) Fail(step.file);
                    }},
               change);
}

// An empty file gives an empty string, which is different from the `nullopt` of a missing one.
std::optional<std::string> PosixFiles::Read(const fs::path& file) {
    Descriptor in(file, O_RDONLY, 0, true);
    if (!in.IsOpen()) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    // A count of 0 is the end of the file and ends the loop.
    while (const auto count = Retried(file, [&] { return read(in.Get(), buffer, sizeof buffer); })) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

// The names come in the system's order, unsorted, and include subfolders and leftover temporary
// files.
std::vector<std::string> PosixFiles::List(const fs::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing && errno == ENOENT) return {};
    if (!listing) Fail(folder);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing.get())) {
        if (std::string_view name = entry->d_name; name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

void FaultyFiles::Change(const FileChange& change) {
    // An injected error is thrown before the inner layer hears of the change, so the disk stays as
    // it was before this step.
    if (const int error = fault_ ? fault_(StepOf(change)) : 0) Fail(PathOf(change), error);
    files_->Change(change);
}

fs::path TemporaryOf(const fs::path& file) {
    return file.string() + ".tmp";
}

// The order carries the guarantee. The content is synced before the rename, so the final name
// never refers to bytes that a power cut could still take back, and the folder is synced last to
// make the new name itself last.
void WriteFileAtomically(FileLayer& files, const fs::path& file, std::string_view bytes) {
    const fs::path temporary = TemporaryOf(file);
    try {
        files.Write(temporary, bytes);
        files.Sync(temporary);
        files.Rename(temporary, file);
    } catch (const std::system_error&) {
        // It would only take up room.
        try {
            // A second failure here is swallowed so that the caller gets the first error, which is
            // the cause.
            files.Remove(temporary);
        } catch (const std::system_error&) {
        }
        throw;
    }
    // Outside the `try` because the temporary name is gone after the rename. If this step throws,
    // the file already shows the new content, but a power cut may still bring back the old.
    files.SyncFolder(absolute(file).parent_path());
}
