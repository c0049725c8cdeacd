/*
 * Reads the attributes that graphics share and animates their colour, either its alpha alone or
 * the whole.
 */
#include "engine/widgets/graphic.h"

#include "engine/layout/attributes.h"

namespace engine {

void Graphic::Load(Attributes& attributes) {
    attributes.Read("color", color);
    attributes.Read("hit", hit);
    attributes.ReadChoice("blend", blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
}

Tween Graphic::FadeTo(float alpha, float seconds) {
    const Handle<Graphic> self = this;
    return TweenValue(
        GetNode(), [self] { return self->color.a; }, [self](float value) { self->color.a = value; }, alpha, seconds);
}

Tween Graphic::ColorTo(Color target, float seconds) {
    return AnimateFromCurrent(GetNode(), seconds, [self = Handle<Graphic>(this), target]() -> TweenStep {
        // The start colour is read when the outer function is called, and then stays fixed, so
        // that each step mixes from the same start and not from the last result.
        return [self, target, start = self->color](float t) { self->color = Mix(start, target, t); };
    });
}

}  // namespace engine
