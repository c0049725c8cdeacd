#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace engine {

/// A value that is set by pressing or dragging along the node's width.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    void Load(Attributes& attributes) override;

    float Value() const { return value_; }
    /// Raises `onChanged` if that is a change.
    void SetValue(float value);
    void SetRange(float min, float max);

    Signal<float> onChanged;
    bool wholeNumbers = false;

private:
    void Awake() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    std::string barPath_;
    std::string knobPath_;
};

}  // namespace engine
