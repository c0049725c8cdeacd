#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace OrloFramework {

/// Makes the button on its node open the console.
class CheatOpenButton : public engine::Component {
    void Start() override;
};

/// Lets its node be dragged about. The end of a drag is no click for a button on the node.
class UGUIDragObject : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    /// Left empty, its own node moves.
    engine::Handle<engine::Node> DragTarget;

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void EnableButton(bool enable) const;

    engine::Vec2 _dragOffset{};
};

/// Writes the value of the slider above it into the text on its node.
class SliderValueGetter : public engine::Component {
public:
    void Load(engine::Attributes& attributes) override;

    /// A whole number, in place of two decimals.
    bool IsFloor = false;

private:
    void Start() override;
    void OnSliderValueChanged(float value) const;
};

}  // namespace OrloFramework
