/*
 * Formats the local wall-clock time with zero-padded fields, largest unit first, so that the texts
 * sort by time.
 */
#include "core/util/time_util.h"

#include <fmt/format.h>

std::string TimeUtil::LocalTimeText() {
    const engine::DateTime now = engine::WallClock::Local();
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}
