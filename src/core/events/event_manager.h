#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>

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
            AddFinal(key.name, owner, MethodName::Of(handler), Caller<Values...>(std::bind_front(handler, &owner)));
        } else {
            AddFinal(key.name, owner, {}, Caller<Values...>(std::move(handler)));
        }
    }

    /// Removes the owner's handlers for the key that are that member function, however often it was added.
    template <class... Values, std::derived_from<engine::Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void Remove(EventKey<Values...> key, const Owner& owner, Method method) {
        RemoveFinal(key.name, owner, MethodName::Of(method));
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

    /// Which member function a handler is; empty for any other callable.
    struct MethodName {
        std::type_index type = typeid(void);
        std::array<char, 2 * sizeof(void*)> bits{};

        template <class Method>
        static MethodName Of(Method method) {
            static_assert(sizeof(Method) <= sizeof(bits));
            MethodName name{typeid(Method)};
            std::memcpy(name.bits.data(), &method, sizeof(Method));
            return name;
        }
        bool operator==(const MethodName&) const = default;
    };

private:
    template <class... Values, class Handler>
    static Call Caller(Handler handler) {
        return [handler = std::move(handler)](const void* values) {
            std::apply(handler, *static_cast<const std::tuple<Values...>*>(values));
        };
    }

    static void AddFinal(std::string_view key, const engine::Object& owner, MethodName method, Call call);
    static void RemoveFinal(std::string_view key, const engine::Object& owner, const MethodName& method);
    static void TriggerFinal(std::string_view key, const void* values);
};
