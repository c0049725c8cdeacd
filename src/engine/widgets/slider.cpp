/*
 * Turns a pointer's place along the node's width into a value between min_ and max_, and that
 * value into a bar's fill and a knob's anchors. Drags, presses and range changes all go through
 * SetValue.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/layout/attributes.h"
#include "engine/widgets/image.h"

namespace engine {

void Slider::Load(Attributes& attributes) {
    attributes.Read("min", min_);
    attributes.Read("max", max_);
    attributes.Read("value", value_);
    attributes.Read("whole", wholeNumbers);
    attributes.Read("bar", barPath_);
    attributes.Read("knob", knobPath_);
    if (max_ < min_) attributes.Fail("max is below min");
    value_ = std::clamp(value_, min_, max_);
}

void Slider::SetValue(float value) {
    // The range has the last word over rounding: 2.6 becomes 3, but 2.5 if max_ is 2.5.
    const float previous = std::exchange(value_, std::clamp(wholeNumbers ? std::round(value) : value, min_, max_));
    Show();
    if (value_ != previous) onChanged.Raise(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode().LocalRect();
    if (track.IsEmpty()) return;
    // Beyond the track's ends this yields values outside the range, which SetValue clamps.
    SetValue(std::lerp(min_, max_, (GetNode().ToLocal(event.position).x - track.min.x) / track.Size().x));
}

void Slider::Show() {
    // An empty range shows as 0 instead of dividing by 0.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (!barPath_.empty()) GetNode().Get<Image>(barPath_).fill = fraction;
    if (knobPath_.empty()) return;
    Placement& knob = GetNode().At(knobPath_).placement;
    knob.anchorMin.x = knob.anchorMax.x = fraction;
}

}  // namespace engine
