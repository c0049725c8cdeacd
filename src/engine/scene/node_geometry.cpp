/*
 * Converts between a node's placement, its rectangle and its place in the world. Nothing is
 * cached: each question walks up the parents, so a changed placement counts at once. The setters
 * solve the getters' formulas for the stored offset or size.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

Vec2 AnchorPoint(const Placement& placement, const Rect& parent) {
    // The pivot picks a point in the span between the anchors: for a parent from -100 to 100,
    // anchors 0.25 and 0.75 with pivot 0 give -50.
    return parent.min +
           parent.Size() * (placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot);
}

}  // namespace

Vec2 Node::Position() const {
    return AnchorPoint(placement, ParentRect()) + placement.anchoredPosition;
}

void Node::SetPosition(Vec2 position) {
    placement.anchoredPosition = position - AnchorPoint(placement, ParentRect());
}

Vec2 Node::Size() const {
    const Vec2 span = placement.anchorMax - placement.anchorMin;
    // Without a span the parent's size does not matter, which saves the walk up.
    return span == Vec2() || !parent_ ? placement.sizeDelta : placement.sizeDelta + span * parent_->Size();
}

void Node::SetSize(Vec2 size) {
    placement.sizeDelta = size - (placement.anchorMax - placement.anchorMin) * ParentRect().Size();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // With the pivot at the origin, size 200x100 and pivot (0.5, 0) start at (-100, 0).
    return Rect::FromSize(-placement.pivot * size, size);
}

std::pair<Rect, Transform> Node::PlaceIn(const Rect& parentRect) const {
    const Vec2 size = placement.sizeDelta + (placement.anchorMax - placement.anchorMin) * parentRect.Size();
    const Vec2 position = AnchorPoint(placement, parentRect) + placement.anchoredPosition;
    return {Rect::FromSize(-placement.pivot * size, size), Transform::From(position, placement.angle, placement.scale)};
}

std::pair<Rect, Transform> Node::PlaceInWorld() const {
    if (!parent_) return PlaceIn({});
    const auto [parentRect, parentToWorld] = parent_->PlaceInWorld();
    // The parent's rectangle comes back with its map, so one walk places each ancestor once.
    const auto [rect, toParent] = PlaceIn(parentRect);
    return {rect, parentToWorld * toParent};
}

Transform Node::WorldTransform() const {
    return PlaceInWorld().second;
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(parent_ ? parent_->ToLocal(position) : position);
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const auto [rect, toWorld] = PlaceInWorld();
    auto corners = rect.Corners();
    for (Vec2& corner : corners) corner = toWorld * corner;
    return corners;
}

bool Node::ContainsWorldPoint(Vec2 point) const {
    const auto [rect, toWorld] = PlaceInWorld();
    // A scale of 0 on the node or an ancestor leaves no inverse, so such a node contains no point.
    return toWorld.Determinant() != 0 && rect.Contains(toWorld.Inverse() * point);
}

}  // namespace engine
