/*
 * Serializes the two records and passes them to one `SaveJournal`, which is shared by all the
 * static methods through `Journal()`. The file layer is held apart in `Disk`, so that it can be
 * replaced before the journal first reads. Loading goes through the journal too and so sees saves
 * that are not yet written. A file that cannot be read or decoded is set aside, and the caller
 * just gets false.
 */
#include "data/storage/storage_tool.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/records/field_kinds.h"
#include "data/storage/old_notes.h"
#include "data/storage/save_journal.h"
#include "engine/core/global.h"
#include "engine/files/files.h"

namespace fs = std::filesystem;
using namespace OrloFramework;

namespace {

constexpr const char* kSaveFailed = "【保存文件到本地失败】";
constexpr const char* kLoadFailed = "【本地读取数据异常】:";

// Runs on the worker for failed writes, and on the thread that builds the journal for failures at
// the start.
void LogSaveFailure(std::string_view reason) {
    GameLog::LogError(kSaveFailed, reason);
}

/// The disk of this run, chosen before the journal reads it.
struct Disk {
    std::shared_ptr<FileLayer> files = std::make_shared<PosixFiles>();
    bool isInUse = false;
};

// Must match the order of the paths given to `journal` below, or a record would go to the other's
// file.
template <SaveRecord T>
constexpr std::size_t kIndexOf = std::is_same_v<T, HeldraPlayerData> ? 0 : 1;

/// The journal finishes what an earlier run left before anything reads the files.
struct Saves {
    Saves() {
        OldNotes notes = ReadOldNotes(journal.Files(), journal.Paths());
        // `journal` is ready before this body runs, so recovery comes before the notes. If they
        // did not reach the disk, they stay for the next start.
        if (notes.IsEmpty() || journal.TakeOver(notes.names, std::move(notes.records))) DeleteOldNotes();
    }

    SaveJournal journal{engine::Global<Disk>().files,
                        {{StorageTool::PathOf<HeldraPlayerData>(), StorageTool::PathOf<HeldraPlayerGameData>()},
                         StorageTool::JournalPath()},
                        LogSaveFailure};
};

SaveJournal& Journal() {
    // Set before the journal is asked for, so that a later `UseFiles` is passed on to it too.
    engine::Global<Disk>().isInUse = true;
    return engine::Global<Saves>().journal;
}

/// Keeps the content under the first free name of FILE.damaged1, FILE.damaged2 and so on, unless it is there already.
void KeepDamagedFile(FileLayer& files, const fs::path& file, const std::optional<std::string>& bytes) {
    fs::path copy;
    try {
        for (int number = 1;; ++number) {
            copy = fmt::format("{}.damaged{}", file.string(), number);
            const std::optional<std::string> kept = files.Read(copy);
            if (!kept) break;
            // Loading the same damaged file again adds no further copy: if FILE.damaged1 holds
            // these bytes, the search ends there.
            if (kept == bytes) return;
        }
        // Without bytes, because the file could not be read, there is nothing to copy and the file
        // itself is moved below.
        if (bytes) return WriteFileAtomically(files, copy, *bytes);
    } catch (const std::system_error& error) {
        GameLog::LogError(kSaveFailed, error.what());
    }
    // What cannot be copied can still be moved out of the next save's way.
    try {
        files.Rename(file, copy);
    } catch (const std::system_error&) {
    }
}

}  // namespace

const fs::path& StorageTool::cfg_BasePath() {
    return engine::DataFolder();
}

fs::path StorageTool::JournalPath(const fs::path& folder) {
    // By default this is the records' folder, which the start relies on: it looks for leftover
    // temporary files only beside the journal.
    return folder / "HeldraSaves_RELEASE.journal";
}

template <SaveRecord T>
void StorageTool::SaveClassToLocal(const T& model) {
    // The model is serialized before this returns, so later changes to it do not touch the queued
    // save.
    Journal().Save(kIndexOf<T>, nrbf::Serialize(model));
}

template <SaveRecord T>
bool StorageTool::LoadClassFromLocal(T& model) {
    SaveJournal& journal = Journal();
    const fs::path file = PathOf<T>();
    std::optional<std::string> bytes;
    try {
        bytes = journal.Read(kIndexOf<T>);
        // A missing file is no error: nothing is logged or set aside.
        if (!bytes) return false;
        // `Deserialize` throws before the assignment, so a damaged record leaves `model` as it
        // was.
        model = nrbf::Deserialize<T>(*bytes);
        return true;
    } catch (const std::system_error& error) {
        GameLog::LogError(kLoadFailed, fmt::format("{}: {}", file.filename().string(), error.what()));
    } catch (const DamagedRecord& error) {
        GameLog::LogError(kLoadFailed, fmt::format("{}: {}", file.filename().string(), error.what()));
    }
    KeepDamagedFile(journal.Files(), file, bytes);
    return false;
}

void StorageTool::Flush() {
    Journal().Flush();
}

bool StorageTool::SaveTogether(const std::function<void()>& changes, std::string_view name) {
    // Saves made within `changes` reach the same journal, which holds them back until the
    // outermost change ends.
    return Journal().Commit(changes, name);
}

bool StorageTool::IsSavedTogether(std::string_view name) {
    return Journal().IsMade(name);
}

void StorageTool::ForgetSavedTogether(std::string_view prefix) {
    Journal().Forget(prefix);
}

bool StorageTool::IsOnDisk(std::string_view name) {
    return Journal().IsOnDisk(name);
}

bool StorageTool::IsAllWritten() {
    return Journal().IsAllWritten();
}

void StorageTool::UseFiles(std::shared_ptr<FileLayer> files) {
    Disk& disk = engine::Global<Disk>();
    disk.files = files;
    // Before the first use only `Disk` is changed; calling `Journal()` here regardless would mark
    // the disk as in use too early.
    if (disk.isInUse) Journal().UseFiles(std::move(files));
}

void StorageTool::SetWriteFault(WriteFault fault) {
    std::shared_ptr<FileLayer> files = std::make_shared<PosixFiles>();
    // An empty fault brings the plain device files back, in place of whatever layer was set
    // before.
    UseFiles(fault ? std::make_shared<FaultyFiles>(std::move(files), std::move(fault)) : std::move(files));
}

// The templates are defined in this file, so other files can link only the types named here. A
// third record would also need an index of its own, as `kIndexOf` gives 1 for every type but the
// first.
template void StorageTool::SaveClassToLocal(const HeldraPlayerData&);
template void StorageTool::SaveClassToLocal(const HeldraPlayerGameData&);
template bool StorageTool::LoadClassFromLocal(HeldraPlayerData&);
template bool StorageTool::LoadClassFromLocal(HeldraPlayerGameData&);
