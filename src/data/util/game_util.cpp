/*
 * Holds the game's shared random generator and the small conversions from numbers and seconds to
 * display text, plus the clock reading and the screen ratio. Apart from the generator, the
 * functions keep no state.
 */
#include "data/util/game_util.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_heldra_define.h"
#include "core/util/time_util.h"
#include "engine/core/global.h"

using namespace TimeUtil;

engine::Random& GameUtil::Random() {
    struct Shared {
        engine::Random random{engine::SeedFor("game")};
    };
    return engine::Global<Shared>().random;
}

std::int64_t GameUtil::GetTimeStamp(bool bflag) {
    // Scales before rounding, so the milliseconds survive: 12.3456 gives 12 or 12346.
    return std::llrint(engine::WallClock::Now() * (bflag ? 1 : 1000));
}

std::string GameUtil::GoldFormat(int glod) {
    const std::string digits = std::to_string(glod);
    const std::size_t firstDigit = glod < 0 ? 1 : 0;
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes where the digits left are a multiple of three: "1234567" gets one before
        // the 2 and one before the 5. The first test stops a leading comma, also after a minus
        // sign, so -123456 becomes "-123,456".
        if (at > firstDigit && (digits.size() - at) % 3 == 0) text += ',';
        text += digits[at];
    }
    return text;
}

std::string GameUtil::FromatKNumber(int num) {
    // The division drops the rest, so 12999 gives "12k".
    return num < 10000 ? std::to_string(num) : fmt::format("{}k", num / 1000);
}

std::string GameUtil::TransTimeHourIntToString(int second) {
    // Hours are not wrapped into days: 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", second / HOUR_TO_SECOND, second % HOUR_TO_SECOND / MIN_TO_SECOND,
                       second % MIN_TO_SECOND);
}

std::string GameUtil::TransTimeDay(int second) {
    return fmt::format("{:02}d {:02}h", second / DAY_TO_SECOND, second % DAY_TO_SECOND / HOUR_TO_SECOND);
}

float GameUtil::GetScreenRote() {
    using Framework::GameHeldraDefine;
    const engine::Vec2 screen = engine::Screen::Size();
    // Pairs the longer side with the design width, so 1920x1080 and 1080x1920 give the same ratio.
    return std::min(GameHeldraDefine::DesignWidth / std::max(screen.x, screen.y),
                    GameHeldraDefine::DesignHeight / std::min(screen.x, screen.y));
}
