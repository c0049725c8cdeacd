#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "data/storage/file_layer.h"
#include "data/storage/nrbf/nrbf.h"

/// Keeps each of the two records in a file of its own, guarded by the saves' journal (see `SaveJournal`). Failures go
/// to the error log, not to the caller.
class StorageTool {
public:
    StorageTool() = delete;

    static const std::filesystem::path& cfg_BasePath();
    template <SaveRecord T>
    static std::filesystem::path PathOf(const std::filesystem::path& folder = cfg_BasePath()) {
        return folder / fmt::format("{}_RELEASE.data", T::kTypeName);
    }
    static std::filesystem::path JournalPath(const std::filesystem::path& folder = cfg_BasePath());

    /// Takes a snapshot and returns; a worker writes it. What is still queued when the engine ends is finished.
    template <SaveRecord T>
    static void SaveClassToLocal(const T& model);
    /// Sees every save asked for so far, written or not. Without a sound file it gives false and leaves `model` alone;
    /// a damaged file is first copied aside.
    template <SaveRecord T>
    static bool LoadClassFromLocal(T& model);

    /// Waits for the queued writes.
    static void Flush();
    /// Runs `changes`, whose saves reach both files or neither, however the app ends. Whatever credits the player goes
    /// through here together with what marks it as taken. A named change can be asked after. Returns false, running
    /// nothing, while the journal cannot be written.
    static bool SaveTogether(const std::function<void()>& changes, std::string_view name = {});
    /// Whether the named change was made, in this run or an earlier one. Names are kept until they are forgotten,
    /// which a purchase's never is: a store may report it again even after it was told that it is done.
    static bool IsSavedTogether(std::string_view name);
    /// Forgets the names of the changes that begin with `prefix`, which can no more be asked for again.
    static void ForgetSavedTogether(std::string_view prefix);
    /// Whether it was made and is on disk.
    static bool IsOnDisk(std::string_view name);
    /// Whether the newest save of each record is in its file.
    static bool IsAllWritten();

    /// What the saves are written to from now on, and, if called before the first save or load, read from at the
    /// start. The device's own files by default.
    static void UseFiles(std::shared_ptr<FileLayer> files);
    /// The device's own files, failing or killing as `fault` says. For tests; it runs on the worker.
    static void SetWriteFault(WriteFault fault);
};
