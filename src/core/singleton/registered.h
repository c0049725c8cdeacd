#pragma once

#include "engine/core/global.h"
#include "engine/core/handle.h"

/// Where the one component of a type is noted. It is empty before that exists and after it has gone.
template <class T>
engine::Handle<T>& Registered() {
    return engine::Global<engine::Handle<T>>();
}
