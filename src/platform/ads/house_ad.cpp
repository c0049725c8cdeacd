/*
 * Shows a built-in ad card on a sheet, one at a time, and reports clicks and the close.
 * ShowHouseAd fixes the end time once; both the CountDown routine and the close callback measure
 * against it, so they agree on whether the ad was finished.
 */
#include "platform/ads/house_ad.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/sandbox/sheet.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;

// Shared by all calls: the handle tells whether an ad is still open, and the counter moves to the
// next card.
struct Rotation {
    Handle<Node> sheet;
    int shown = 0;
};

Routine CountDown(Node& panel, double endTime) {
    const double length = endTime - Time::UnscaledNow();
    Button& confirm = panel.Get<Button>("Btn_Confirm");
    confirm.interactable = false;
    for (double left = length; left > 0; left = endTime - Time::UnscaledNow()) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 is never shown.
        panel.Get<Text>("clock/seconds").SetNumber(std::lround(std::ceil(left)));
        panel.Get<Image>("clock/ring").fill = static_cast<float>(left / length);
        co_await NextFrame();
    }
    confirm.interactable = true;
    panel.At("clock").SetActive(false);
    panel.At("rewardHint").SetActive(false);
}

}  // namespace

bool ShowHouseAd(HouseAd ad) {
    Rotation& rotation = Global<Rotation>();
    if (rotation.sheet) return false;
    const double endTime = Time::UnscaledNow() + (ad.rewarded ? kRewardedSeconds : kInterstitialSeconds);
    // The sheet's own answer is ignored; only the time counts. Closing a rewarded ad after 4 of
    // its 5 seconds reports false.
    rotation.sheet =
        OpenSheet("AdSheet", [endTime, closed = ad.closed](bool) { closed(Time::UnscaledNow() >= endTime); });

    Node& panel = rotation.sheet->At("Panel");
    Node& cards = panel.At("cards");
    // With three cards the order is 0, 1, 2, 0.
    cards.Child(rotation.shown++ % cards.ChildCount()).SetActive(true);
    cards.Get<Button>().onClick.Add(panel, ad.clicked);
    panel.At("rewardHint").SetActive(ad.rewarded);
    StartRoutine(panel, CountDown(panel, endTime));
    return true;
}

}  // namespace platform
