/*
 * Writes the new content to a temporary file, syncs it, and only then renames it over the old
 * file. `Replacement` holds the two paths and runs every step through `Do`, which adds the
 * injected faults, the retries and the exceptions. `Write` must finish before `Commit`, or the
 * final name could point to content that is not yet on the disk.
 */
#include "data/storage/atomic_file.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) Close();
    }

    int Get() const { return number_; }
    // Gives up the number before closing, so that the destructor cannot close it again after the
    // system has handed it to another file.
    int Close() { return close(std::exchange(number_, -1)); }

private:
    int number_;
};

// Keeps a reference to the fault function, which must outlive it. After a successful rename the
// destructor's `unlink` finds no file, and its result is ignored.
class Replacement {
public:
    Replacement(const std::filesystem::path& file, const WriteFault& fault)
        : file_(file), temporary_(file.string() + ".tmp"), fault_(fault) {}
    /// After a failure the temporary file would only take up room.
    ~Replacement() { unlink(temporary_.c_str()); }

    void Write(std::string_view bytes) {
        constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
        Descriptor out(Do(WriteStep::Open, [&] { return open(temporary_.c_str(), kFlags, S_IRUSR | S_IWUSR); }));
        while (!bytes.empty()) {
            // A write may take only part of the bytes: if 4096 of 10000 are taken, the loop goes
            // on with the other 5904.
            bytes.remove_prefix(Do(WriteStep::Write, [&] { return write(out.Get(), bytes.data(), bytes.size()); }));
        }
        Do(WriteStep::Sync, [&] { return fsync(out.Get()); });
        Do(WriteStep::Close, [&] { return out.Close(); });
    }

    void Commit() {
        Do(WriteStep::Rename, [&] { return rename(temporary_.c_str(), file_.c_str()); });
        // The new name is safe only once the folder is.
        const Descriptor folder(open(absolute(file_).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // If the folder could not be opened, `fsync` gets -1 and fails, so that error surfaces in
        // this step too.
        Do(WriteStep::SyncFolder, [&] { return fsync(folder.Get()); });
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Do(WriteStep step, Call call) {
        for (;;) {
            // The fault is asked again on each attempt, and an injected error skips the real call.
            int error = fault_ ? fault_(step) : 0;
            if (error == 0) {
                if (const auto result = call(); result >= 0) return result;
                error = errno;
            }
            if (error != EINTR) throw std::system_error(error, std::generic_category(), file_.string());
        }
    }

    std::filesystem::path file_, temporary_;
    const WriteFault& fault_;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, const WriteFault& fault) {
    Replacement replacement(file, fault);
    replacement.Write(bytes);
    replacement.Commit();
}
