#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace engine {

/// Answers taps on the graphics of its node and of those below it. While it does not answer it still swallows
/// them; disabled with `SetEnabled`, it lets them go on to its parents.
class Button : public Component, public PressHandler {
public:
    void Load(Attributes& attributes) override;

    bool WouldAnswer() const { return IsActiveAndEnabled() && interactable && !blocked; }
    /// A pressed button is only drawn smaller: the node's own scale is left to the game.
    void Influence(PlacedNode& placed) const override;

    Signal<> onClick;
    /// The page's switch; off, the button is drawn darker.
    bool interactable = true;
    /// A second switch that does not show, for a short guard against double taps.
    bool blocked = false;

protected:
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ScaleTowards(float scale, Ease ease, float seconds);

    float pressScale_ = 0.94f;
    float drawScale_ = 1;
    bool dim_ = true;
    Tween press_;
};

}  // namespace engine
