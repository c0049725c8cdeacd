#include "engine/scene/drawing_order.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Asks the memory for what will be read soon, so that its misses overlap.
template <class T>
void Prefetch(const T& object) {
    constexpr std::size_t kLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(bytes + offset);
}

void PlaceChildren(const PlacedNode& parent, std::vector<PlacedNode>& all) {
    // The renderer's threads leave little of the scene in the cache from one frame to the next: the children are
    // asked for at once, rather than each in its turn.
    const auto& children = parent.node->OwnedChildren();
    for (const auto& child : children) Prefetch(*child);
    for (const auto& child : children) {
        if (!child->IsActiveSelf()) continue;
        for (const auto& component : child->Components()) Prefetch(*component);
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
