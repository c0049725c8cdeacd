#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "data/storage/atomic_file.h"

/// Replaces files on a worker thread, one at a time and in call order. Content that is overtaken by newer content for
/// the same file while it waits is never written. A write that has failed is tried again with the next push or
/// flush, and at the end.
class WriteQueue {
public:
    using Content = std::shared_ptr<const std::string>;

    /// `onFailure` runs on the worker.
    explicit WriteQueue(std::function<void(std::string_view reason)> onFailure);
    /// Finishes what is queued.
    ~WriteQueue();

    void Push(const std::filesystem::path& file, std::string bytes);
    /// The file's newest content if its write is still to come or has failed; otherwise null.
    Content Unwritten(const std::filesystem::path& file);
    /// The content that is being written to the file at this moment; otherwise null.
    Content InFlight(const std::filesystem::path& file);
    /// Waits until every write has ended, well or not.
    void Flush();
    /// While held, no write begins, and `Flush` must not be called.
    void SetHeld(bool isHeld);
    void SetFault(WriteFault fault);

private:
    void RetryFailed();
    void Work();
    bool TryWrite(const std::filesystem::path& file, const std::string& bytes, const WriteFault& fault) const;

    const std::function<void(std::string_view)> onFailure_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::filesystem::path> waiting_;
    std::map<std::filesystem::path, Content> unwritten_;
    WriteFault fault_;
    Content writing_;
    std::filesystem::path writingFile_;
    bool isHeld_ = false;
    bool isClosing_ = false;
    std::thread worker_;
};
