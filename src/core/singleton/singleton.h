#pragma once

#include <atomic>
#include <mutex>

#include "engine/core/global.h"

namespace OrloFramework {

/// The base of a plain object that is made at its first use and ends with the engine. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Global<Holder>().value; }

    Singleton(const Singleton&) = delete;
    virtual ~Singleton() = default;

protected:
    Singleton() = default;

    /// Once, right after the constructor.
    virtual void Init() {}

private:
    struct Holder {
        Holder() { static_cast<Singleton&>(value).Init(); }
        T value;
    };
};

}  // namespace OrloFramework

namespace Heldra::Utils {

/// The base of a plain object that is made at its first use, which may come from any thread, and ends with the
/// engine. It is made under a lock, and only once however many threads ask at the same time.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* instance = instance_.load(std::memory_order_acquire);
        if (instance) return *instance;
        const std::lock_guard lock(mutex_);
        instance = instance_.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T();
            instance_.store(instance, std::memory_order_release);
            engine::AtEngineEnd([] { delete instance_.exchange(nullptr); });
        }
        return *instance;
    }

    Singleton(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> instance_;
    static inline std::mutex mutex_;
};

}  // namespace Heldra::Utils
