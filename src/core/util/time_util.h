#pragma once

#include <cmath>
#include <string>

#include "engine/core/time.h"

namespace TimeUtil {

inline constexpr int MIN_TO_SECOND = 60;
inline constexpr int HOUR_TO_MIN = 60;
inline constexpr int HOUR_TO_SECOND = 3600;
inline constexpr int DAY_TO_SECOND = 86400;

/// Unix time in whole seconds, rounded down.
inline int GetCurrentTimeStamp() {
    return static_cast<int>(static_cast<std::int64_t>(std::floor(engine::WallClock::Now())));
}

/// The local time as the records and the error log write it: "2024-03-09-17-05-42".
std::string LocalTimeText();

}  // namespace TimeUtil
