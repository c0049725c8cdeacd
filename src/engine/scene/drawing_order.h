#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// An active node with all that it inherits from above.
struct PlacedNode {
    Node* node = nullptr;
    Rect rect;
    Transform toWorld;
    /// In world space.
    Rect clip;
    float alpha = 1;
    float brightness = 1;
    int order = 0;
    bool hit = true;
    /// Effects that must not move a tap's target apply only when this is set.
    bool forDrawing = false;
};

enum class PlaceFor { Drawing, HitTest };

/// Every active node of the scene, bottom first.
std::vector<PlacedNode> NodesInDrawingOrder(PlaceFor purpose);

}  // namespace engine
