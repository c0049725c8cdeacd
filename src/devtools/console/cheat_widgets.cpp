/*
 * Holds small behaviours for nodes: opening the console, dragging, and showing a slider's value. A
 * drag fixes its offset at the press, follows the pointer with it, and blocks a button on the same
 * node until shortly after the release.
 */
#include "devtools/console/cheat_widgets.h"

#include <fmt/format.h>

#include "core/util/routo_util.h"
#include "devtools/console/cheat_controller.h"
#include "engine/layout/attributes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace OrloFramework {

void CheatOpenButton::Start() {
    GetNode().Get<Button>().onClick.Add(*this, [] { CheatController::Instance().ShowMainWindow(); });
}

void UGUIDragObject::OnPointerDown(const PointerEvent& event) {
    if (!DragTarget) DragTarget = GetNode();
    // Keeps the gap to the pointer, so the node does not jump at the first move. A node at 100
    // pressed at 130 gives -30, and a pointer at 150 then puts it at 120.
    _dragOffset = DragTarget->WorldPosition() - event.position;
}

void UGUIDragObject::OnDrag(const PointerEvent& event) {
    DragTarget->SetWorldPosition(event.position + _dragOffset);
    EnableButton(false);
}

void UGUIDragObject::OnPointerUp(const PointerEvent&) {
    // The delay keeps the button blocked while the click of this same release is handled.
    VeskExtensions::StartDelayed(*this, 0.1f, [this] { EnableButton(true); });
}

void UGUIDragObject::EnableButton(bool enable) const {
    if (auto* button = GetNode().TryGet<Button>()) button->blocked = !enable;
}

void SliderValueGetter::Load(Attributes& attributes) {
    attributes.Read("floor", IsFloor);
}

void SliderValueGetter::Start() {
    auto* slider = GetNode().FindInParents<Slider>();
    if (!slider) return;
    slider->onChanged.Add(*this, [this](float value) { OnSliderValueChanged(value); });
    // The handler hears only of later changes, so the starting value is written here.
    OnSliderValueChanged(slider->Value());
}

void SliderValueGetter::OnSliderValueChanged(float value) const {
    auto* text = GetNode().TryGet<Text>();
    // The cast cuts toward zero: 2.9 shows as 2, and -2.9 as -2.
    if (text) text->SetText(IsFloor ? std::to_string(static_cast<int>(value)) : fmt::format("{:.2f}", value));
}

}  // namespace OrloFramework
