#pragma once

#include <functional>
#include <string_view>

#include "data/rewards/game_prop_item_data.h"

/// A reward that can be taken as it is, or tripled by watching an ad.
struct TripleOffer {
    std::string_view analyticsTag;
    std::string_view adCategory, adName;
    RewardFromType single, tripled;
    /// It may run after the page that made the offer has gone.
    std::function<void(int mul, RewardFromType from)> pay;

    /// Lets the player choose, and pays once at most. An ad that fails or is left early pays the single reward; closing
    /// the dialog, or finding no ad ready, pays nothing.
    void Show() const;

private:
    void LaterCallBack() const { pay(1, single); }
    void WatchCallBack() const;
};
