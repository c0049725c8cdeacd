/*
 * Writes whole files on a worker thread, keeping only the newest content for each. `unwritten_`
 * maps a file to the content that has not reached the disk, while `waiting_` gives the order in
 * which files are taken. A failed write leaves its content in `unwritten_` but not in `waiting_`,
 * until `RetryFailed` queues it again on the next push, flush or close. `mutex_` guards this state
 * and is released during the write itself.
 */
#include "data/storage/write_queue.h"

#include <algorithm>

WriteQueue::WriteQueue(std::function<void(std::string_view)> onFailure)
    : onFailure_(std::move(onFailure)), worker_([this] { Work(); }) {}

WriteQueue::~WriteQueue() {
    {
        const std::scoped_lock lock(mutex_);
        RetryFailed();
        isClosing_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void WriteQueue::Push(const std::filesystem::path& file, std::string bytes) {
    {
        const std::scoped_lock lock(mutex_);
        RetryFailed();
        unwritten_[file] = std::make_shared<const std::string>(std::move(bytes));
        // A file waits once, at the end: with A and B waiting, a push of A gives B, A.
        std::erase(waiting_, file);
        waiting_.push_back(file);
    }
    changed_.notify_all();
}

WriteQueue::Content WriteQueue::Unwritten(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex_);
    return unwritten_[file];
}

WriteQueue::Content WriteQueue::InFlight(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex_);
    return writingFile_ == file ? writing_ : nullptr;
}

void WriteQueue::Flush() {
    std::unique_lock lock(mutex_);
    RetryFailed();
    changed_.notify_all();
    // A failed file is no longer waiting, so failures end the wait too. While the queue is held,
    // waiting files keep it going.
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void WriteQueue::SetHeld(bool isHeld) {
    {
        const std::scoped_lock lock(mutex_);
        isHeld_ = isHeld;
    }
    changed_.notify_all();
}

void WriteQueue::SetFault(WriteFault fault) {
    const std::scoped_lock lock(mutex_);
    fault_ = std::move(fault);
}

void WriteQueue::RetryFailed() {
    for (const auto& [file, content] : unwritten_) {
        // Null entries come from lookups with `[]` and are passed over, as is the content being
        // written right now.
        if (content && content != writing_ && std::ranges::count(waiting_, file) == 0) waiting_.push_back(file);
    }
}

void WriteQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Closing overrides a hold, so held files are still written at the end.
        changed_.wait(lock, [this] { return (!waiting_.empty() && !isHeld_) || isClosing_; });
        if (waiting_.empty()) return;
        const std::filesystem::path file = std::move(waiting_.front());
        waiting_.pop_front();
        // Taken now rather than at the push, so it is the newest content.
        const Content content = unwritten_[file];
        const WriteFault fault = fault_;
        writing_ = content;
        writingFile_ = file;

        lock.unlock();
        const bool isWritten = TryWrite(file, *content, fault);
        lock.lock();

        // If the file was pushed again during the write, the pointers differ and the newer content
        // stays.
        if (isWritten && unwritten_[file] == content) unwritten_.erase(file);
        writing_ = nullptr;
        changed_.notify_all();
    }
}

bool WriteQueue::TryWrite(const std::filesystem::path& file, const std::string& bytes, const WriteFault& fault) const {
    try {
        WriteFileAtomically(file, bytes, fault);
        return true;
    } catch (const std::exception& error) {
        onFailure_(error.what());
        return false;
    }
}
