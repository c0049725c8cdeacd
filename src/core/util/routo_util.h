#pragma once

#include <functional>
#include <string_view>

#include "core/singleton/tarn_singleton.h"
#include "engine/core/routine.h"

namespace VeskExtensions {

/// Calls back after `delay` seconds of game time, and not before the next frame, if `host` still lives.
engine::RoutineHandle StartDelayed(const engine::Object& host, float delay, std::function<void()> callback);
/// The same in frames; with none, it calls back at once.
engine::RoutineHandle StartDelayed(const engine::Object& host, int frames, std::function<void()> callback);

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

}  // namespace VeskExtensions

/// Owns the routines of code that has no component of its own. It lasts as long as the app.
class RoutoUtil : public OrloFramework::TarnSingleton<RoutoUtil> {
public:
    engine::RoutineHandle Begin(engine::Routine routine) { return engine::StartRoutine(*this, std::move(routine)); }
    void Stop(const engine::RoutineHandle& routine) { routine.Stop(); }

    engine::RoutineHandle StartDelayed(float delay, std::function<void()> callback) {
        return VeskExtensions::StartDelayed(*this, delay, std::move(callback));
    }
    engine::RoutineHandle StartDelayed(int framesOfDelay, std::function<void()> callback) {
        return VeskExtensions::StartDelayed(*this, framesOfDelay, std::move(callback));
    }
};
