/*
 * Keeps the managers in a vector of id and shared pointer, searched linearly by id. Start-up
 * creates them before any is started; shutdown runs their `Destroy`, then their `Clear`, and only
 * then drops them. Each of these passes goes through `ForEach`.
 */
#include "core/heldra_center.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"

HeldraCenter& HeldraCenter::GetInstance() {
    return engine::Global<HeldraCenter>();
}

void HeldraCenter::Start() {
    InitAllManager();
    ManagerStart();
}

void HeldraCenter::Destroy() {
    ManagerDestroy();
    ClearObj();
}

void HeldraCenter::ClearObj() {
    // Must come before the reset, which empties the list and would leave nothing to clear. The
    // reset also restores the public flags and the node handle.
    ManagerClear();
    *this = HeldraCenter();
}

void HeldraCenter::InitManager(std::shared_ptr<IHomeManager> manager) {
    // Read before the call, since the move may empty `manager` before another argument is
    // evaluated.
    const HomeManagerId id = manager->managerId();
    AddManager(id, std::move(manager));
}

void HeldraCenter::AddManager(HomeManagerId managerId, std::shared_ptr<IHomeManager> manager) {
    const auto found = std::ranges::find(managerStage, managerId, &Entry::id);
    if (found == managerStage.end()) {
        managerStage.push_back({managerId, std::move(manager)});
    } else {
        found->manager = std::move(manager);
    }
}

bool HeldraCenter::HasManager(HomeManagerId managerId) const {
    return std::ranges::find(managerStage, managerId, &Entry::id) != managerStage.end();
}

IHomeManager& HeldraCenter::GetManager(HomeManagerId managerId) const {
    const auto found = std::ranges::find(managerStage, managerId, &Entry::id);
    if (found == managerStage.end()) {
        throw std::out_of_range(fmt::format("no manager is registered under id {}", static_cast<int>(managerId)));
    }
    return *found->manager;
}

// The copied entries share ownership, so a manager that is replaced during the pass lives until
// the pass ends. One that is added during it is not visited.
void HeldraCenter::ForEach(void (IHomeManager::*operation)()) {
    // A copy, since a manager may register others. One that fails must not keep the rest from saving or clearing.
    for (const Entry& entry : std::vector(managerStage)) {
        engine::Guarded([&] { (*entry.manager.*operation)(); });
    }
}
