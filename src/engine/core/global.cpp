#include "engine/core/global.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtEngineEnd(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseGlobals() {
    // A destructor may bring back a global that has gone already; it is then released again.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace engine
