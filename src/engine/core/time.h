#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// Game time: the frames' lengths times the time scale. It stands still within a frame.
namespace Time {

double Now();
float Delta();
float UnscaledDelta();
double UnscaledNow();
std::int64_t FrameCount();
float Scale();
void SetScale(float scale);
/// Begins a frame. For the engine.
void Advance(float seconds);

}  // namespace Time

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    auto operator<=>(const DateTime&) const = default;
};

/// The calendar's clock: the machine's, or the one that the engine was started with. Any thread may read it.
namespace WallClock {

/// Unix time in seconds.
double Now();
DateTime Local(double unixTime = Now());
DateTime Utc(double unixTime = Now());
/// From here on the clock moves only with the frames and with `Skip`.
void Set(double unixTime);
void FollowMachine();
void Skip(double seconds);

}  // namespace WallClock

}  // namespace engine
