#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The steps that change a disk, in the order of `WriteStep`. They refer to what the caller holds.
struct FileWrite {
    const std::filesystem::path& file;
    std::string_view bytes;
};
struct FileSync {
    const std::filesystem::path& file;
};
struct FileRename {
    const std::filesystem::path& from;
    const std::filesystem::path& to;
};
struct FolderSync {
    const std::filesystem::path& folder;
};
struct FileRemoval {
    const std::filesystem::path& file;
};
using FileChange = std::variant<FileWrite, FileSync, FileRename, FolderSync, FileRemoval>;

enum class WriteStep { Write, Sync, Rename, SyncFolder, Remove };

WriteStep StepOf(const FileChange& change);
/// The file or folder that the change is to: for a rename, the new name.
const std::filesystem::path& PathOf(const FileChange& change);

/// The few file operations that the saves are made of, so that a test can put a simulated disk in the real one's
/// place. Each throws `std::system_error`. Any thread may call them. A layer implements the three that are virtual;
/// the changes all go through `Change`, so that a layer in between sees each in one place.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual void Change(const FileChange& change) = 0;
    /// Nothing for a missing file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file) = 0;
    /// The names in the folder; none for a missing one.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;

    /// Creates or replaces the file's content, which a power cut may still take back until `Sync`.
    void Write(const std::filesystem::path& file, std::string_view bytes) { Change(FileWrite{file, bytes}); }
    void Sync(const std::filesystem::path& file) { Change(FileSync{file}); }
    /// A new name is safe from a power cut only once its folder is synced.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) { Change(FileRename{from, to}); }
    void SyncFolder(const std::filesystem::path& folder) { Change(FolderSync{folder}); }
    /// A missing file is no error.
    void Remove(const std::filesystem::path& file) { Change(FileRemoval{file}); }
};

/// The device's own files.
class PosixFiles final : public FileLayer {
public:
    void Change(const FileChange& change) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
};

/// Asked before each step that changes the disk: a nonzero answer fails it with that errno.
using WriteFault = std::function<int(WriteStep)>;

/// Another layer whose steps fail as `fault` says: a bad disk for tests, or a kill at a chosen step.
class FaultyFiles final : public FileLayer {
public:
    FaultyFiles(std::shared_ptr<FileLayer> files, WriteFault fault)
        : files_(std::move(files)), fault_(std::move(fault)) {}

    void Change(const FileChange& change) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override { return files_->Read(file); }
    std::vector<std::string> List(const std::filesystem::path& folder) override { return files_->List(folder); }

private:
    const std::shared_ptr<FileLayer> files_;
    const WriteFault fault_;
};

/// The file's name with ".tmp": what an interrupted replacement may leave.
std::filesystem::path TemporaryOf(const std::filesystem::path& file);

/// Replaces the file in one step, through its temporary file, so that a failure or a power cut leaves either the old
/// content or the new, and the new is safe when it returns. Throws `std::system_error`.
void WriteFileAtomically(FileLayer& files, const std::filesystem::path& file, std::string_view bytes);
