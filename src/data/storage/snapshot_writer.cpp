/*
 * Runs one worker thread that carries the newest snapshot to the journal and then to the record
 * files. `mutex_` guards three pointers that tell how far it has come: `newest_` is what was
 * pushed, `durable_` what the journal holds, and `tried_` what the worker last finished with, well
 * or not. `written_` does the same for each file. All are compared as pointers, not by content,
 * which works because snapshots share the strings of records that did not change.
 */
#include "data/storage/snapshot_writer.h"

#include <system_error>

// Leaves the folder out, so a journal still decodes after its folder has moved.
std::array<std::string, kRecordCount> SavePaths::FileNames() const {
    std::array<std::string, kRecordCount> names;
    for (std::size_t i = 0; i < kRecordCount; ++i) names[i] = records[i].filename().string();
    return names;
}

// Everything starts out equal to `onDisk`, which must not be null, so the worker has nothing to do
// at first. `worker_` is declared last because its thread uses the other members at once.
SnapshotWriter::SnapshotWriter(std::shared_ptr<FileLayer> files, SavePaths paths, OnFailure onFailure,
                               std::shared_ptr<const Snapshot> onDisk)
    : paths_(std::move(paths)),
      onFailure_(std::move(onFailure)),
      files_(std::move(files)),
      newest_(onDisk),
      durable_(onDisk),
      tried_(onDisk),
      written_(onDisk->records),
      worker_([this] { Work(); }) {}

SnapshotWriter::~SnapshotWriter() {
    {
        const std::scoped_lock lock(mutex_);
        // Gives failed writes one more try; the worker leaves only when no work remains.
        RetryLocked();
        isClosing_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SnapshotWriter::Push(std::shared_ptr<const Snapshot> snapshot) {
    {
        const std::scoped_lock lock(mutex_);
        // A snapshot still waiting here is simply dropped: the new one is whole in itself.
        newest_ = std::move(snapshot);
    }
    changed_.notify_all();
}

void SnapshotWriter::Flush() {
    std::unique_lock lock(mutex_);
    RetryLocked();
    changed_.notify_all();
    changed_.wait(lock, [this] { return !HasWork(); });
}

void SnapshotWriter::Retry() {
    {
        const std::scoped_lock lock(mutex_);
        RetryLocked();
    }
    changed_.notify_all();
}

void SnapshotWriter::UseFiles(std::shared_ptr<FileLayer> files) {
    const std::scoped_lock lock(mutex_);
    // A write under way keeps its own pointer to the old layer and finishes there.
    files_ = std::move(files);
}

bool SnapshotWriter::IsJournalFailing() {
    const std::scoped_lock lock(mutex_);
    return isJournalFailing_;
}

std::shared_ptr<const Snapshot> SnapshotWriter::Durable() {
    const std::scoped_lock lock(mutex_);
    return durable_;
}

bool SnapshotWriter::IsAllWritten() {
    const std::scoped_lock lock(mutex_);
    return IsAllWrittenLocked();
}

bool SnapshotWriter::HasWork() const {
    return tried_ != newest_;
}

bool SnapshotWriter::IsAllWrittenLocked() const {
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        // A null record asks for no write, so it counts as written.
        if (newest_->records[i] && written_[i] != newest_->records[i]) return false;
    }
    return true;
}

void SnapshotWriter::RetryLocked() {
    // Null never equals `newest_`, so `HasWork` turns true. When all is on disk, nothing is done
    // again.
    if (durable_ != newest_ || !IsAllWrittenLocked()) tried_ = nullptr;
}

void SnapshotWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return HasWork() || isClosing_; });
        if (!HasWork()) return;
        const std::shared_ptr<const Snapshot> snapshot = newest_;
        const std::shared_ptr<FileLayer> files = files_;
        // Already equal when only a record file failed before; then the journal is left as it is.
        if (durable_ != snapshot) {
            // The lock is released for the disk's time, so that `Push` does not wait for it.
            lock.unlock();
            const bool isJournaled = TryJournal(*files, *snapshot);
            lock.lock();
            isJournalFailing_ = !isJournaled;
            if (isJournaled) durable_ = snapshot;
        }
        // A file is replaced only by what the journal holds, so a start can always finish what was begun.
        for (std::size_t i = 0; i < kRecordCount && durable_ == snapshot; ++i) {
            const Snapshot::Bytes bytes = snapshot->records[i];
            // If only record 0 was saved, record 1 still has the pointer in `written_`, and its
            // file is not touched.
            if (!bytes || written_[i] == bytes) continue;
            lock.unlock();
            const bool isWritten = TryRecord(*files, i, *bytes);
            lock.lock();
            if (isWritten) written_[i] = bytes;
        }
        // Set after a failure too, or the loop would try the same snapshot without pause. If a
        // newer one came meanwhile, `HasWork` stays true and the loop goes round again.
        tried_ = snapshot;
        changed_.notify_all();
    }
}

bool SnapshotWriter::TryJournal(FileLayer& files, const Snapshot& snapshot) const {
    try {
        WriteFileAtomically(files, paths_.journal, EncodeSnapshot(snapshot, paths_.FileNames()));
        return true;
    } catch (const std::system_error& error) {
        onFailure_(error.what());
        return false;
    }
}

bool SnapshotWriter::TryRecord(FileLayer& files, std::size_t record, const std::string& bytes) const {
    try {
        WriteFileAtomically(files, paths_.records[record], bytes);
        return true;
    } catch (const std::system_error& error) {
        onFailure_(error.what());
        return false;
    }
}
