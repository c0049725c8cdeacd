/*
 * Gathers saves into numbered snapshots and passes them to the writer, which does the disk work.
 * Construction comes first and in a fixed order: leftover temporary files go, the journal is read,
 * its records are put back into the files, and the result becomes `latest_`. After that, saves and
 * names change `latest_`, and `Push` hands a copy to the writer, at once or when the outermost
 * `Commit` ends. Snapshots share their strings and name lists with the worker, so these are
 * replaced, not edited in place.
 */
#include "data/storage/save_journal.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

void RemoveTemporaryFiles(FileLayer& files, const SavePaths& paths, const SnapshotWriter::OnFailure& onFailure) {
    std::vector<fs::path> owned(paths.records.begin(), paths.records.end());
    owned.push_back(paths.journal);
    try {
        for (const std::string& name : files.List(paths.journal.parent_path())) {
            // A damaged file's copy is written through a temporary file too.
            const bool isOurs = std::ranges::any_of(
                owned, [&](const fs::path& file) { return name.starts_with(file.filename().string()); });
            if (isOurs && name.ends_with(".tmp")) files.Remove(paths.journal.parent_path() / name);
        }
    } catch (const std::system_error& error) {
        onFailure(error.what());
    }
}

// A missing, unreadable or damaged journal gives an empty snapshot, numbered 0 with null records,
// for which `Recover` writes no file.
Snapshot ReadJournal(FileLayer& files, const SavePaths& paths) {
    std::optional<std::string> bytes;
    try {
        bytes = files.Read(paths.journal);
    } catch (const std::system_error& error) {
        engine::LogError(fmt::format("The saves' journal cannot be read, so it is ignored: {}", error.what()));
    }
    if (!bytes) return {};
    if (auto snapshot = DecodeSnapshot(*bytes, paths.FileNames())) return std::move(*snapshot);
    engine::LogError("The saves' journal is damaged, so it is ignored");
    return {};
}

/// The journal's record, written to the files that lack it, which can only be older.
Snapshot Recover(FileLayer& files, const SavePaths& paths, const SnapshotWriter::OnFailure& onFailure) {
    RemoveTemporaryFiles(files, paths, onFailure);
    Snapshot snapshot = ReadJournal(files, paths);
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (!snapshot.records[i]) continue;
        try {
            // A missing file compares unequal too and is created; one that already matches is not
            // rewritten.
            if (files.Read(paths.records[i]) != *snapshot.records[i]) {
                WriteFileAtomically(files, paths.records[i], *snapshot.records[i]);
            }
        } catch (const std::system_error& error) {
            // The record is still read from the journal, and written with the next save.
            onFailure(error.what());
        }
    }
    return snapshot;
}

}  // namespace

// Members are set up in the order the class declares them: `Recover` needs `paths_`, and the
// writer starts from the recovered `latest_`. `onFailure` is moved only after `Recover` has used
// it.
SaveJournal::SaveJournal(std::shared_ptr<FileLayer> files, SavePaths paths, SnapshotWriter::OnFailure onFailure)
    : paths_(std::move(paths)),
      files_(files),
      latest_(Recover(*files, paths_, onFailure)),
      writer_(files, paths_, std::move(onFailure), std::make_shared<const Snapshot>(latest_)) {}

void SaveJournal::Save(std::size_t record, std::string bytes) {
    // The string is a new one even for equal bytes, and the writer compares pointers, so a
    // repeated save is written again.
    latest_.records[record] = std::make_shared<const std::string>(std::move(bytes));
    if (depth_ == 0) Push();
}

std::optional<std::string> SaveJournal::Read(std::size_t record) {
    // Memory comes first, because the file may still lag behind the worker.
    if (latest_.records[record]) return *latest_.records[record];
    return files_->Read(paths_.records[record]);
}

bool SaveJournal::Commit(const std::function<void()>& changes, std::string_view name) {
    if (depth_ > 0) {
        AddName(name);
        changes();
        return true;
    }
    if (writer_.IsJournalFailing()) {
        engine::LogError("A change is refused: the saves' journal cannot be written");
        // A refused change pushes nothing, so the worker is asked to try the journal again; a
        // later call can then pass.
        writer_.Retry();
        return false;
    }
    // Half a change is no change: what it saved so far goes with the exception, which its maker handles.
    const Snapshot before = latest_;
    ++depth_;
    try {
        changes();
    } catch (...) {
        --depth_;
        // Putting the old pointers back also drops the names that nested changes added.
        latest_ = before;
        throw;
    }
    --depth_;
    // Added before the push, so that the name reaches the journal in the same record as the saves
    // it stands for.
    AddName(name);
    Push();
    return true;
}

bool SaveJournal::TakeOver(const std::vector<std::string>& names,
                           std::array<std::optional<std::string>, kRecordCount> records) {
    for (const std::string& name : names) AddName(name);
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (records[i]) latest_.records[i] = std::make_shared<const std::string>(std::move(*records[i]));
    }
    Push();
    writer_.Flush();
    // With the journal at 7, `Push` makes 8; if the journal write fails, the durable number stays
    // 7 and the result is false.
    return writer_.Durable()->number == latest_.number;
}

bool SaveJournal::IsMade(std::string_view name) const {
    return latest_.HasName(name);
}

bool SaveJournal::IsOnDisk(std::string_view name) {
    return writer_.Durable()->HasName(name);
}

// Pushes nothing itself. The list is copied because the worker may be reading the old one; an
// empty prefix matches every name.
void SaveJournal::Forget(std::string_view prefix) {
    auto names = std::make_shared<std::vector<std::string>>(*latest_.names);
    std::erase_if(*names, [&](const std::string& name) { return name.starts_with(prefix); });
    latest_.names = std::move(names);
}

void SaveJournal::UseFiles(std::shared_ptr<FileLayer> files) {
    files_ = files;
    writer_.UseFiles(std::move(files));
}

void SaveJournal::Push() {
    ++latest_.number;
    writer_.Push(std::make_shared<const Snapshot>(latest_));
}

void SaveJournal::AddName(std::string_view name) {
    if (name.empty() || IsMade(name)) return;
    auto names = std::make_shared<std::vector<std::string>>(*latest_.names);
    names->emplace_back(name);
    latest_.names = std::move(names);
}
