/*
 * Turns pointer events into a click signal and a press animation. Pressing and releasing tween
 * drawScale_, and Influence applies it only to a node placed for drawing.
 */
#include "engine/widgets/button.h"

#include "engine/layout/attributes.h"
#include "engine/scene/drawing_order.h"

namespace engine {

void Button::Load(Attributes& attributes) {
    attributes.Read("press-scale", pressScale_);
    attributes.Read("interactable", interactable);
    attributes.Read("dim", dim_);
}

void Button::Influence(PlacedNode& placed) const {
    constexpr float kDimmed = 0.62f;
    if (dim_ && !interactable) placed.brightness *= kDimmed;
    if (!placed.forDrawing || drawScale_ == 1) return;
    // Scaling works about the origin, so the shift keeps the centre still: a centre at 50 with
    // scale 0.94 lands on 3 + 47 = 50.
    placed.toWorld = placed.toWorld * Transform::From(placed.rect.Centre() * (1 - drawScale_), 0, Vec2(drawScale_));
}

void Button::OnPointerDown(const PointerEvent&) {
    if (WouldAnswer()) ScaleTowards(pressScale_, Ease::OutQuad, 0.06f);
}

void Button::OnPointerUp(const PointerEvent&) {
    // Does not ask WouldAnswer, so a button switched off during a press still grows back.
    if (drawScale_ != 1 || press_.IsRunning()) ScaleTowards(1, Ease::OutBack, 0.18f);
}

void Button::OnDisable() {
    press_.Kill();
    drawScale_ = 1;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (WouldAnswer()) onClick.Raise();
}

void Button::ScaleTowards(float scale, Ease ease, float seconds) {
    // Two running tweens would both write drawScale_.
    press_.Kill();
    press_ = TweenValue(
                 *this, [this] { return drawScale_; }, [this](float value) { drawScale_ = value; }, scale, seconds)
                 .Ease(ease);
}

}  // namespace engine
