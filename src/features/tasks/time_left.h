#pragma once

#include <string>

#include "data/util/game_util.h"

/// The time left of a limited feature: "02d 05h", or "23:59:59" on its last day.
inline std::string TimeLeftText(int seconds, bool isLastDay) {
    return isLastDay ? GameUtil::TransTimeHourIntToString(seconds) : GameUtil::TransTimeDay(seconds);
}
