/*
 * Keeps an on or off state and shows one of two nodes for it; SetOn raises the signal on a change,
 * after SetOnSilently has stored and shown the state.
 */
#include "engine/widgets/toggle.h"

#include "engine/layout/attributes.h"

namespace engine {

void Toggle::Load(Attributes& attributes) {
    Button::Load(attributes);
    attributes.Read("on", on_);
    attributes.Read("when-on", whenOnPath_);
    attributes.Read("when-off", whenOffPath_);
}

void Toggle::SetOn(bool on) {
    if (on_ == on) return;
    SetOnSilently(on);
    onChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (!whenOnPath_.empty()) GetNode().At(whenOnPath_).SetActive(on);
    if (!whenOffPath_.empty()) GetNode().At(whenOffPath_).SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Flips first, so that Button's own click handling finds the new state.
    if (WouldAnswer()) SetOn(!on_);
    Button::OnPointerClick(event);
}

}  // namespace engine
