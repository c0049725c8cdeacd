#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Answers for one layer which of its graphics lies on top at a point.
class VelGraphicRaycaster : public engine::Component {
public:
    struct Result {
        engine::Handle<engine::Node> node;
        int sortingOrder = 0;
    };

    /// Appends that one graphic, if there is any.
    void Raycast(engine::Vec2 position, std::vector<Result>& resultAppendList) const;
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
