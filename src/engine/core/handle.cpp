#include "engine/core/handle.h"

#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Slots {
    // Slot 0 is never handed out, and its generation is never 0: that keeps the default Life dead.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> unused;
};

// Outlives every engine, so that a handle from an earlier run is dead and not mistaken for a new object.
Slots& AllSlots() {
    static auto* const slots = new Slots();
    return *slots;
}

}  // namespace

bool Life::IsAlive() const {
    return AllSlots().generations[slot] == generation;
}

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    life_ = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

void Object::EndLife() {
    if (!IsAlive()) return;
    ++AllSlots().generations[life_.slot];
    AllSlots().unused.push_back(life_.slot);
}

void ThrowDeadHandle(const std::type_info& type) {
    throw std::logic_error("an empty or dead " + TypeName(type) + " was used");
}

}  // namespace engine
