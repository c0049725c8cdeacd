/*
 * Queues tasks from any thread under a mutex and runs them in batches.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

void RunPostedTasks() {
    // The queue is emptied before the first task runs, unlocked, so a task may call `Post`; what
    // it posts waits for the next batch.
    for (const auto& task : TakePosted()) Guarded(task);
}

void DropPostedTasks() {
    TakePosted();
}

}  // namespace engine
