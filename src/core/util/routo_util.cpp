/*
 * Runs a callback after a wait in seconds or frames, as a routine started on the host object.
 */
#include "core/util/routo_util.h"

using namespace engine;

namespace VeskExtensions {
namespace {

// The parameters are taken by value, so that the routine keeps its own copies while it is
// suspended.
Routine AfterSeconds(float delay, std::function<void()> callback) {
    co_await Seconds(delay);
    if (callback) callback();
}

Routine AfterFrames(int frames, std::function<void()> callback) {
    // A count of zero or less skips the loop, and the callback runs without a wait.
    for (; frames > 0; --frames) co_await NextFrame();
    if (callback) callback();
}

}  // namespace

RoutineHandle StartDelayed(const Object& host, float delay, std::function<void()> callback) {
    return StartRoutine(host, AfterSeconds(delay, std::move(callback)));
}

RoutineHandle StartDelayed(const Object& host, int frames, std::function<void()> callback) {
    return StartRoutine(host, AfterFrames(frames, std::move(callback)));
}

}  // namespace VeskExtensions
