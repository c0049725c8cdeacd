/*
 * Lets components change what their subtree inherits: each Influence edits the record for its
 * node, which the tree walk then passes down. Alphas multiply, hits must all agree, clips
 * intersect, and the nearest canvas sets the order.
 */
#include "engine/scene/canvas.h"

#include <algorithm>

#include "engine/layout/attributes.h"
#include "engine/scene/drawing_order.h"
#include "engine/scene/screen.h"

namespace engine {

void Canvas::Load(Attributes& attributes) {
    attributes.Read("order", order);
}

void Canvas::Influence(PlacedNode& placed) const {
    placed.order = order;
}

void CanvasScaler::LateUpdate() {
    const Vec2 scales = Screen::Size() / reference_;
    // The tighter axis decides: a 1000x2000 reference on a 1000x1000 screen gives scale 0.5 and
    // size 2000x2000.
    const float scale = std::min(scales.x, scales.y);
    GetNode().SetScale(scale);
    GetNode().SetSize(Screen::Size() / scale);
}

void Group::Load(Attributes& attributes) {
    attributes.Read("alpha", alpha);
    attributes.Read("hit", hit);
}

void Group::Influence(PlacedNode& placed) const {
    placed.alpha *= alpha;
    placed.hit = placed.hit && hit;
}

Tween Group::FadeTo(float target, float seconds) {
    const Handle<Group> self = this;
    return TweenValue(
        GetNode(), [self] { return self->alpha; }, [self](float value) { self->alpha = value; }, target, seconds);
}

void Clip::Influence(PlacedNode& placed) const {
    placed.clip = placed.clip.Intersection(placed.toWorld.Bounds(placed.rect));
}

}  // namespace engine
