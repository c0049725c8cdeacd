#pragma once

#include <array>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "data/storage/file_layer.h"
#include "data/storage/snapshot.h"

/// Where the saves lie.
struct SavePaths {
    std::array<std::filesystem::path, kRecordCount> records;
    std::filesystem::path journal;

    std::array<std::string, kRecordCount> FileNames() const;
};

/// Brings snapshots to the disk on a worker thread: each into the journal, synced, and only then into the save files.
/// A snapshot overtaken while it waits is skipped. What has failed is tried again with the next push or flush, and
/// at the end.
class SnapshotWriter {
public:
    using OnFailure = std::function<void(std::string_view reason)>;

    /// `onDisk` is what the journal and the files hold already. `onFailure` runs on the worker.
    SnapshotWriter(std::shared_ptr<FileLayer> files, SavePaths paths, OnFailure onFailure,
                   std::shared_ptr<const Snapshot> onDisk);
    /// Finishes what is queued.
    ~SnapshotWriter();

    void Push(std::shared_ptr<const Snapshot> snapshot);
    /// Waits until the newest snapshot has been tried, well or not.
    void Flush();
    /// Tries again what has failed, without waiting.
    void Retry();
    void UseFiles(std::shared_ptr<FileLayer> files);

    /// The last journal write failed.
    bool IsJournalFailing();
    /// The newest snapshot in a synced journal record.
    std::shared_ptr<const Snapshot> Durable();
    /// Whether both files hold the newest snapshot.
    bool IsAllWritten();

private:
    bool HasWork() const;
    bool IsAllWrittenLocked() const;
    void RetryLocked();
    void Work();
    bool TryJournal(FileLayer& files, const Snapshot& snapshot) const;
    bool TryRecord(FileLayer& files, std::size_t record, const std::string& bytes) const;

    const SavePaths paths_;
    const OnFailure onFailure_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<FileLayer> files_;
    std::shared_ptr<const Snapshot> newest_, durable_, tried_;
    std::array<Snapshot::Bytes, kRecordCount> written_;
    bool isJournalFailing_ = false;
    bool isClosing_ = false;
    std::thread worker_;
};
