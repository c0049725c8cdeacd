#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/util/game_util.h"
#include "engine/widgets/text.h"

/// The time left of a limited feature: "02d 05h", or "23:59:59" on its last day.
inline std::string TimeLeftText(int seconds, bool isLastDay) {
    return isLastDay ? GameUtil::TransTimeHourIntToString(seconds) : GameUtil::TransTimeDay(seconds);
}

/// A time left shown in a text every frame, as the island's buttons and the piggy bank show theirs: written only when
/// it changes, since formatting it every frame was a fifth of the island's logic.
class TimeLeftShown {
public:
    void Show(engine::Text& text, int seconds, bool isLastDay) {
        const std::pair now(seconds, isLastDay);
        if (shown_ == now && text.GetText() == written_) return;
        written_ = TimeLeftText(seconds, isLastDay);
        text.SetText(written_);
        shown_ = now;
    }

private:
    std::optional<std::pair<int, bool>> shown_;
    std::string written_;
};
