#pragma once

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
using OrloFramework::Singleton;
}
