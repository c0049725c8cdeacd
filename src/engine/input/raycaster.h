#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/drawing_order.h"

namespace engine {

class Graphic;

/// A node of the drawing that holds a graphic.
struct RaycastGraphic {
    const PlacedNode* placed = nullptr;
    const Graphic* graphic = nullptr;
    /// Its place in the drawing order, higher on top; -1 when its graphic is switched off and so not drawn.
    int depth = -1;
};

/// Chooses which graphic of its node's subtree takes a tap. Of the choices of all raycasters, the one highest in
/// the sorting order wins, and on a tie the one drawn last. Graphics under no raycaster are searched as by
/// `TopmostTarget`.
class Raycaster : public Component {
public:
    struct Result {
        Node* node = nullptr;
        int sortingOrder = 0;
        int depth = 0;
    };

    /// `graphics`: those of the subtree, in drawing order.
    virtual std::optional<Result> Raycast(Vec2 point, std::span<const RaycastGraphic> graphics) const = 0;
};

// The tests that a search is made of.

/// Its graphic takes taps at all.
bool IsRaycastTarget(const RaycastGraphic& candidate);
/// Its drawing is clipped away whole.
bool IsCulled(const RaycastGraphic& candidate);
bool RectContains(const RaycastGraphic& candidate, Vec2 point);
/// What it inherits lets it take this tap: its groups, its clip, and the filters on its node.
bool PassesOwnTest(const RaycastGraphic& candidate, Vec2 point);
/// Mirrored or turned edge-on, it shows its back.
bool FacesAway(const RaycastGraphic& candidate);

/// The last drawn of the targets that lie at the point and take it.
std::optional<Raycaster::Result> TopmostTarget(Vec2 point, std::span<const RaycastGraphic> graphics);

}  // namespace engine
