/*
 * Keeps a list of handlers for each event key in one engine-global bus and runs them synchronously
 * when the key is raised. Adds, removals and raises share `Handlers::changes`, by which a raise
 * notices that a handler altered its list. Entries of dead owners are skipped by a raise and swept
 * out at the next add for that key.
 */
#include "core/events/event_manager.h"

#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/global.h"

namespace {

struct Registration {
    engine::Life owner;
    EventManager::MethodName method;
    EventManager::Call call;
};

struct Handlers {
    std::vector<Registration> list;
    // Goes up at an add, or at a removal that finds something. A removal that matches nothing
    // leaves it alone and so does not end a raise.
    unsigned changes = 0;

    void Remove(const std::function<bool(const Registration&)>& matches) {
        if (std::erase_if(list, matches) > 0) ++changes;
    }
};

struct Bus {
    // The keys are views, so the characters of a key's name must outlast the bus.
    std::map<std::string_view, Handlers> FuncDict;
};

auto& FuncDict() {
    return engine::Global<Bus>().FuncDict;
}

}  // namespace

void EventManager::AddFinal(std::string_view key, const engine::Object& owner, MethodName method, Call call) {
    Handlers& handlers = FuncDict()[key];
    std::erase_if(handlers.list, [](const Registration& entry) { return !entry.owner.IsAlive(); });
    handlers.list.push_back({owner.GetLife(), std::move(method), std::move(call)});
    ++handlers.changes;
}

void EventManager::RemoveFinal(std::string_view key, const engine::Object& owner, const MethodName& method) {
    FuncDict()[key].Remove(
        [&](const Registration& entry) { return entry.owner == owner.GetLife() && entry.method == method; });
}

void EventManager::RemoveAll(const engine::Object& owner) {
    for (auto& [key, handlers] : FuncDict()) {
        handlers.Remove([&](const Registration& entry) { return entry.owner == owner.GetLife(); });
    }
}

void EventManager::TriggerFinal(std::string_view key, const void* values) {
    // Inserting into a map keeps references to its values valid, so a handler may add to other
    // keys meanwhile.
    const Handlers& handlers = FuncDict()[key];
    const unsigned changes = handlers.changes;
    // A copy, so that a handler that removes itself is not freed while it runs.
    for (const Registration& entry : std::vector(handlers.list)) {
        if (entry.owner.IsAlive()) entry.call(values);
        // Two adds make the count 2. If the first handler then removes itself, it becomes 3, and
        // the second does not run.
        if (handlers.changes != changes) {
            throw std::logic_error(fmt::format("the handlers of {} were changed while it was being raised", key));
        }
    }
}
