#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The few file operations that the saves are made of, so that a test can put a simulated disk in the real one's
/// place. Each throws `std::system_error`. Any thread may call them.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    /// Creates or replaces the file's content, which a power cut may still take back until `Sync`.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    virtual void Sync(const std::filesystem::path& file) = 0;
    /// A new name is safe from a power cut only once its folder is synced.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
    /// Nothing for a missing file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file) = 0;
    /// A missing file is no error.
    virtual void Remove(const std::filesystem::path& file) = 0;
    /// The names in the folder; none for a missing one.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
};

/// The device's own files.
class PosixFiles final : public FileLayer {
public:
    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    void Sync(const std::filesystem::path& file) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override;
    void Remove(const std::filesystem::path& file) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
};

enum class WriteStep { Write, Sync, Rename, SyncFolder, Remove };

/// Asked before each step that changes the disk: a nonzero answer fails it with that errno.
using WriteFault = std::function<int(WriteStep)>;

/// Another layer whose steps fail as `fault` says: a bad disk for tests, or a kill at a chosen step.
class FaultyFiles final : public FileLayer {
public:
    FaultyFiles(std::shared_ptr<FileLayer> files, WriteFault fault)
        : files_(std::move(files)), fault_(std::move(fault)) {}

    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    void Sync(const std::filesystem::path& file) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override { return files_->Read(file); }
    void Remove(const std::filesystem::path& file) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override { return files_->List(folder); }

private:
    void Ask(WriteStep step, const std::filesystem::path& file) const;

    const std::shared_ptr<FileLayer> files_;
    const WriteFault fault_;
};

/// The file's name with ".tmp": what an interrupted replacement may leave.
std::filesystem::path TemporaryOf(const std::filesystem::path& file);

/// Replaces the file in one step, through its temporary file, so that a failure or a power cut leaves either the old
/// content or the new, and the new is safe when it returns. Throws `std::system_error`.
void WriteFileAtomically(FileLayer& files, const std::filesystem::path& file, std::string_view bytes);
