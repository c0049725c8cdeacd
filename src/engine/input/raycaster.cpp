/*
 * Finds which graphic a point falls on, given a list in drawing order. TopmostTarget walks that
 * list from its end, so the first candidate to pass each of its tests is the one on top. IsCulled
 * and FacesAway are separate tests that it does not apply, so a mirrored graphic can still be its
 * result.
 */
#include "engine/input/raycaster.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/widgets/graphic.h"

namespace engine {

bool IsRaycastTarget(const RaycastGraphic& candidate) {
    return candidate.graphic->hit;
}

bool IsCulled(const RaycastGraphic& candidate) {
    const PlacedNode& placed = *candidate.placed;
    return placed.clip.Intersection(placed.toWorld.Bounds(placed.rect)).IsEmpty();
}

bool RectContains(const RaycastGraphic& candidate, Vec2 point) {
    const PlacedNode& placed = *candidate.placed;
    // An edge-on node has determinant 0 and no inverse, so that is tested first. The point is then
    // taken into the node's own space, where a rotated rect is upright again.
    return placed.toWorld.Determinant() != 0 && placed.rect.Contains(placed.toWorld.Inverse() * point);
}

bool PassesOwnTest(const RaycastGraphic& candidate, Vec2 point) {
    const PlacedNode& placed = *candidate.placed;
    const auto letsThrough = [point](const auto& component) {
        // Only a filter that is active and enabled can refuse; one refusal is enough.
        const auto* filter = dynamic_cast<const HitFilter*>(component.get());
        return filter && component->IsActiveAndEnabled() && !filter->TakesHit(point);
    };
    return placed.hit && placed.clip.Contains(point) && std::ranges::none_of(placed.node->Components(), letsThrough);
}

bool FacesAway(const RaycastGraphic& candidate) {
    // Mirroring one axis, scale (-1, 1), gives a negative determinant. Mirroring both gives a
    // positive one, which counts as facing front.
    return candidate.placed->toWorld.Determinant() <= 0;
}

std::optional<Raycaster::Result> TopmostTarget(Vec2 point, std::span<const RaycastGraphic> graphics) {
    for (auto candidate = graphics.rbegin(); candidate != graphics.rend(); ++candidate) {
        if (IsRaycastTarget(*candidate) && candidate->depth != -1 && RectContains(*candidate, point) &&
            PassesOwnTest(*candidate, point)) {
            return Raycaster::Result{candidate->placed->node, candidate->placed->order, candidate->depth};
        }
    }
    return std::nullopt;
}

}  // namespace engine
