#include "engine/core/global.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Releases {
    std::mutex mutex;
    std::vector<void (*)()> list;
};

Releases& TheReleases() {
    static Releases releases;
    return releases;
}

/// Null when there is none left.
void (*TakeLast())() {
    Releases& releases = TheReleases();
    const std::lock_guard lock(releases.mutex);
    if (releases.list.empty()) return nullptr;
    const auto release = releases.list.back();
    releases.list.pop_back();
    return release;
}

}  // namespace

void AtEngineEnd(void (*release)()) {
    Releases& releases = TheReleases();
    const std::lock_guard lock(releases.mutex);
    releases.list.push_back(release);
}

void ReleaseGlobals() {
    // A destructor may bring back a global that has gone already; it is then released again. So the lock is not
    // held while one runs.
    while (const auto release = TakeLast()) release();
}

}  // namespace engine
