#pragma once

#include <optional>
#include <span>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/input/raycaster.h"
#include "engine/scene/component.h"

/// Answers for one layer which of its graphics takes a tap: the one on top of those that lie at the point and take
/// taps. When that one shows its back, none does.
class VelGraphicRaycaster : public engine::Raycaster {
public:
    std::optional<Result> Raycast(engine::Vec2 point, std::span<const engine::RaycastGraphic> graphics) const override;
};

/// Reports drags, and presses at most once in two seconds.
class CustomEventTrigger : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    engine::Signal<const engine::PointerEvent&> onPress;
    engine::Signal<const engine::PointerEvent&> onDrag;

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override { onDrag.Raise(event); }

    double armedAt_ = 0;
};

/// Turns the presses on its node into signals.
class TouchTool : public engine::Component, public engine::PressHandler {
public:
    engine::Signal<> onPress;
    engine::Signal<> onRelease;
    engine::Signal<> onClick;

private:
    void OnPointerDown(const engine::PointerEvent&) override { onPress.Raise(); }
    void OnPointerUp(const engine::PointerEvent&) override { onRelease.Raise(); }
    void OnPointerClick(const engine::PointerEvent&) override { onClick.Raise(); }
};

namespace TouchPos {

/// Where a finger is down in the world; empty when there is none, or when it lies on a page.
std::optional<engine::Vec2> WorldPosition();

}  // namespace TouchPos
