/*
 * Works out where a node's children go in a row, a column or a grid. Members picks the children
 * that take part, their needed size is computed, InnerRect may resize the node to it and returns
 * the room inside the padding, and PutCentreAt then places each child. ArrangeLine serves rows and
 * columns alike through its axis number, 0 for x and 1 for y.
 */
#include "engine/widgets/arrangement.h"

#include <algorithm>

#include "engine/layout/attributes.h"

namespace engine {
namespace {

// Allows for a rectangle that is not centred on its node's origin: with a local centre at x = 10,
// a target of 50 gives position 40.
void PutCentreAt(Node& node, Vec2 centre) {
    node.SetPosition(centre - node.LocalRect().Centre());
}

}  // namespace

void Arrangement::Load(Attributes& attributes) {
    attributes.Read("spacing", spacing);
    attributes.Read("padding", padding);
    attributes.ReadChoice("align", alignment, {{"start", 0.f}, {"center", 0.5f}, {"end", 1.f}});
    attributes.Read("fit", fit);
    attributes.Read("fit-limit", fitLimit);
}

std::vector<Node*> Arrangement::Members() const {
    std::vector<Node*> members = GetNode().Children();
    std::erase_if(members, [](const Node* child) { return !child->IsActiveSelf() || child->TryGet<Unplaced>(); });
    return members;
}

Rect Arrangement::InnerRect(Vec2 needed, Vec2 axes) {
    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    // The axes act as a mask: a component of 1 takes the fitted size and 0 keeps the present one,
    // so a row never changes its height.
    if (fit) GetNode().SetSize(glm::mix(GetNode().Size(), needed + low + high, axes));
    const Rect rect = GetNode().LocalRect();
    return {rect.min + low, rect.max - high};
}

void Arrangement::ArrangeLine(int axis) {
    const std::vector<Node*> members = Members();
    // One that fits its own children has no true size until it has placed them.
    for (const Node* member : members) {
        if (auto* nested = member->TryGet<Arrangement>(); nested && nested->fit) nested->Arrange();
    }
    // Starts one spacing short because the loop adds one for each child: three children of 100
    // with spacing 10 give -10 + 330 = 320.
    float length = members.empty() ? 0 : -spacing[axis];
    for (const Node* member : members) length += member->Size()[axis] + spacing[axis];

    const Rect inner = InnerRect(Vec2(length), axis == 0 ? Vec2(1, 0) : Vec2(0, 1));
    if (fit && fitLimit > 0) GetNode().SetScale(std::min(1.f, fitLimit / GetNode().Size()[axis]));
    // A column runs downwards from the top, against the y axis.
    const float direction = axis == 0 ? 1 : -1;
    // The alignment shares out the room left over: 400 inside and 320 of children at 0.5 start 40
    // in. If the children are too long the difference is negative, and they overhang by the same
    // shares.
    float edge = (axis == 0 ? inner.min.x : inner.max.y) + direction * (inner.Size()[axis] - length) * alignment;
    for (Node* member : members) {
        Vec2 centre = inner.Centre();
        centre[axis] = edge + direction * member->Size()[axis] / 2;
        PutCentreAt(*member, centre);
        edge += direction * (member->Size()[axis] + spacing[axis]);
    }
}

void Grid::Load(Attributes& attributes) {
    Arrangement::Load(attributes);
    attributes.Read("columns", columns);
    attributes.Read("cell", cell);
    if (columns < 1) attributes.FailValue("columns", "1 or more");
}

void Grid::Arrange() {
    const std::vector<Node*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2 pitch = cell + spacing;
    // The row count is rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The maximum
    // with zero matters without children, when taking off the spacing would leave a negative size.
    const Rect inner =
        InnerRect(glm::max(Vec2(columns, (count + columns - 1) / columns) * pitch - spacing, Vec2()), {1, 1});
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Only the last row can be short: with 7 children in 3 columns, row 2 holds one and is a
        // single cell wide.
        const float rowWidth = static_cast<float>(std::min(columns, count - row * columns)) * pitch.x - spacing.x;
        const Vec2 corner(inner.min.x + (inner.Size().x - rowWidth) * alignment, inner.max.y);
        PutCentreAt(*members[index], corner + (Vec2(index % columns, row) * pitch + cell / 2.f) * Vec2(1, -1));
    }
}

}  // namespace engine
