#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace platform {

struct HouseAd {
    /// A rewarded ad runs longer, and says what leaving early costs.
    bool rewarded = false;
    std::function<void()> clicked;
    /// `finished`: the countdown had run out.
    std::function<void(bool finished)> closed;
};

/// Shows the next of the sheet's cards, with a countdown. False, and nothing happens, while another ad shows.
bool ShowHouseAd(HouseAd ad);

}  // namespace platform
