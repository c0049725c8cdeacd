/*
 * Keeps two kinds of time. Game time changes when Advance begins a frame and is read from one
 * shared GameClock. Calendar time is one number and a flag: while the machine is followed, the
 * number is an offset on the system clock, otherwise it is the time itself and Advance pushes it
 * on.
 */
#include "engine/core/time.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/global.h"

namespace engine {
namespace {

struct GameClock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
};

// Not globals of the engine, since the save worker stamps its log lines too.
std::atomic<bool> followsMachine = true;
std::atomic<double> wallSeconds = 0;  // the time itself, or what is added to the machine's

// Rounding down, not towards zero, keeps the milliseconds positive before 1970: -0.25 becomes
// second -1 and millisecond 750.
DateTime Break(double unixTime, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const double whole = std::floor(unixTime);
    const auto seconds = static_cast<std::time_t>(whole);
    std::tm parts{};
    convert(&seconds, &parts);
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>((unixTime - whole) * 1000)};
}

}  // namespace

double Time::Now() {
    return Global<GameClock>().now;
}

float Time::Delta() {
    return Global<GameClock>().delta;
}

float Time::UnscaledDelta() {
    return Global<GameClock>().unscaledDelta;
}

double Time::UnscaledNow() {
    return Global<GameClock>().unscaledNow;
}

std::int64_t Time::FrameCount() {
    return Global<GameClock>().frames;
}

float Time::Scale() {
    return Global<GameClock>().scale;
}

void Time::SetScale(float scale) {
    Global<GameClock>().scale = scale;
}

void Time::Advance(float seconds) {
    auto& clock = Global<GameClock>();
    clock.unscaledDelta = seconds;
    // A scale of 0 freezes Now, while UnscaledNow and the frame count go on.
    clock.delta = seconds * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frames;
    // The unscaled length, so a calendar that was set keeps moving while the time scale is 0.
    if (!followsMachine) WallClock::Skip(seconds);
}

double WallClock::Now() {
    if (!followsMachine) return wallSeconds;
    return wallSeconds + std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime WallClock::Local(double unixTime) {
    return Break(unixTime, localtime_r);
}

DateTime WallClock::Utc(double unixTime) {
    return Break(unixTime, gmtime_r);
}

void WallClock::Set(double unixTime) {
    followsMachine = false;
    wallSeconds = unixTime;
}

void WallClock::FollowMachine() {
    followsMachine = true;
    wallSeconds = 0;
}

// While the machine is followed this shifts the offset: Skip(3600) leaves the calendar an hour
// ahead until Set or FollowMachine replaces it.
void WallClock::Skip(double seconds) {
    wallSeconds += seconds;
}

}  // namespace engine
