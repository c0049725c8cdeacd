#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

/// A list of listeners. They may add listeners or clear the list while it is being raised.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    /// The copy of a widget starts without listeners.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    /// The listener ends with `owner`.
    void Add(const Object& owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        entries_.push_back({owner.GetLife(), std::move(listener)});
    }
    void Clear() { entries_.clear(); }

    void Raise(Arguments... arguments) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.owner.IsAlive()) Guarded([&] { entry.listener(arguments...); });
        }
    }

private:
    struct Entry {
        Life owner;
        Listener listener;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
