#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// In world space.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  ///< since the last event
    Vec2 pressPosition{};
};

/// For a component. A press goes to the nearest node, from the one that was hit upwards, that has an enabled one.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the node that was pressed, unless another node has taken the drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For a component; found in the same way. A drag begins when the pressed pointer has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// For a component beside a graphic: where this says no, a tap passes through to what lies below.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool TakesHit(Vec2 worldPoint) const = 0;
};

}  // namespace engine
