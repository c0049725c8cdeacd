#include "engine/scene/drawing_order.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {
namespace {

void PlaceChildren(const PlacedNode& parent, std::vector<PlacedNode>& all) {
    for (const auto& child : parent.node->OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        const auto [rect, toParent] = child->PlaceIn(parent.rect);
        PlacedNode placed = parent;
        placed.node = child.get();
        placed.rect = rect;
        placed.toWorld = parent.toWorld * toParent;
        for (const auto& component : child->Components()) {
            if (component->IsEnabled()) component->Influence(placed);
        }
        all.push_back(placed);
        PlaceChildren(placed, all);
    }
}

}  // namespace

std::vector<PlacedNode> NodesInDrawingOrder(PlaceFor purpose) {
    constexpr std::size_t kBusyScene = 512;
    std::vector<PlacedNode> all;
    all.reserve(kBusyScene);
    const Rect screen = Scene::Root().LocalRect();
    PlaceChildren({.node = &Scene::Root(), .rect = screen, .clip = screen, .forDrawing = purpose == PlaceFor::Drawing},
                  all);
    if (!std::ranges::is_sorted(all, {}, &PlacedNode::order)) std::ranges::stable_sort(all, {}, &PlacedNode::order);
    return all;
}

}  // namespace engine
