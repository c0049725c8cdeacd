#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/events/event_keys.h"
#include "engine/core/handle.h"

/// The event bus. A handler belongs to an owner and ends with it.
///
///     EventManager::Add(Event::ADDGOLD, *this, &GameLogic::AddPlayerGold);
///     EventManager::Trigger(Event::ADDGOLD, 50);
class EventManager {
public:
    EventManager() = delete;

    /// `handler` is a member function of the owner, or any callable. One that is added twice runs twice.
    template <class... Values, std::derived_from<engine::Object> Owner, class Handler>
    static void Add(EventKey<Values...> key, Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(key, owner, std::bind_front(handler, &owner));
        } else {
            AddFinal(key.name, owner, [handler = std::move(handler)](const void* values) {
                std::apply(handler, *static_cast<const std::tuple<Values...>*>(values));
            });
        }
    }

    /// Removes every handler that the owner has for the key.
    template <class... Values>
    static void Remove(EventKey<Values...> key, const engine::Object& owner) {
        RemoveFinal(key.name, owner);
    }

    static void RemoveAll(const engine::Object& owner);

    /// Runs the key's handlers now, oldest first. An exception of a handler ends the raise and reaches the caller.
    /// A handler must not add or remove handlers of the key being raised: that ends it with std::logic_error.
    template <class... Values>
    static void Trigger(EventKey<Values...> key, std::type_identity_t<Values>... values) {
        const std::tuple<Values...> arguments(values...);
        TriggerFinal(key.name, &arguments);
    }

    /// Takes the tuple of the key's values.
    using Call = std::function<void(const void*)>;

private:
    static void AddFinal(std::string_view key, const engine::Object& owner, Call call);
    static void RemoveFinal(std::string_view key, const engine::Object& owner);
    static void TriggerFinal(std::string_view key, const void* values);
};
