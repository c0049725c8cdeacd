#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/storage/snapshot_writer.h"

/// Keeps the two save files whole and in step with each other, however the app ends:
/// 1. The records in memory are always whole. Every save hands the worker one snapshot of both, with the live names
///    and a number; a change hands over one, at its end.
/// 2. The worker syncs a snapshot into the journal, a file of its own, before it replaces either save file with it.
///    A snapshot overtaken while it waits is skipped, never half written.
/// 3. A start writes the journal's record to both files, which can only be older; a damaged record is ignored.
/// A change that the journal cannot guard is not made: once a journal write has failed, changes are refused until
/// one succeeds. Saves are asked on the main thread, which never waits for the disk but in `Flush`.
class SaveJournal {
public:
    /// Finishes what an earlier run began, before anything reads the files.
    SaveJournal(std::shared_ptr<FileLayer> files, SavePaths paths, SnapshotWriter::OnFailure onFailure);

    /// The record's whole new content: the next snapshot, at once or at the end of the change under way.
    void Save(std::size_t record, std::string bytes);
    /// The newest content saved in this run, or else the file's; nothing for a missing file. Throws
    /// `std::system_error`.
    std::optional<std::string> Read(std::size_t record);

    /// Runs `changes`, and hands over one snapshot of what they saved, named by `name` if it is not empty. Within
    /// another change it only runs them, and the outer one takes the name. Returns false, running nothing, when the
    /// journal cannot be written. An exception from `changes` leaves the snapshot as it was before them, and goes on.
    bool Commit(const std::function<void()>& changes, std::string_view name = {});
    /// The names and records of an older version's notes, taken in one snapshot that is waited for. Returns whether
    /// it is on disk.
    bool TakeOver(const std::vector<std::string>& names, std::array<std::optional<std::string>, kRecordCount> records);
    /// Forgets the names that begin with `prefix`, from the next snapshot on: those of changes that can no more be
    /// asked for again.
    void Forget(std::string_view prefix);
    /// Whether a change of that name was made, in this run or an earlier one, and not forgotten since.
    bool IsMade(std::string_view name) const;
    /// Whether it was made and is in a synced journal record.
    bool IsOnDisk(std::string_view name);

    void Flush() { writer_.Flush(); }
    bool IsAllWritten() { return writer_.IsAllWritten(); }
    void UseFiles(std::shared_ptr<FileLayer> files);
    FileLayer& Files() { return *files_; }
    const SavePaths& Paths() const { return paths_; }

private:
    void Push();
    void AddName(std::string_view name);

    const SavePaths paths_;
    std::shared_ptr<FileLayer> files_;
    /// What the last snapshot held, or the journal at the start.
    Snapshot latest_;
    int depth_ = 0;
    SnapshotWriter writer_;
};
