/*
 * Shows a long list through a small ring of cell copies that move as the content scrolls. Data
 * sizes the content for the whole list and rebuilds the ring; LateUpdate turns the scroll offset
 * into a first item and passes a window of items to Show, which refills a cell when its item
 * changes.
 */
#include "ui/widgets/ui_loop_list.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/attributes.h"

using namespace engine;

void UILoopList::Load(Attributes& attributes) {
    attributes.Read("columns", columns);
    if (columns < 1) attributes.FailValue("columns", "at least 1");
}

void UILoopList::Data(int count, Fill fill) {
    count_ = count;
    fill_ = std::move(fill);
    for (const ItemCell& cell : ring_) cell.node->Destroy();
    ring_.clear();

    Prototype().SetActive(false);
    const float rowHeight = Prototype().Size().y;
    const int rows = (count + columns - 1) / columns;
    GetNode().SetSize({GetNode().Size().x, static_cast<float>(rows) * rowHeight});
    const int rowsInView = static_cast<int>(std::ceil(GetNode().Parent()->Size().y / rowHeight)) + 1;
    for (int i = 0; i < std::min(rows, rowsInView) * columns; ++i) ring_.push_back({Prototype().CopyTo(GetNode())});
    LateUpdate();
}

void UILoopList::LateUpdate() {
    if (ring_.empty()) return;
    const float scrolled = GetNode().Position().y - GetNode().Parent()->LocalRect().max.y;
    const int first = std::max(0, static_cast<int>(scrolled / Prototype().Size().y)) * columns;
    // With a ring of 12 and first = 3 the window is items 3 to 14: cells 3 to 11 keep theirs, and
    // cells 0 to 2 take 12 to 14.
    for (int index = first; index < first + std::ssize(ring_); ++index) Show(ring_[index % ring_.size()], index);
}

void UILoopList::Show(ItemCell& cell, int index) {
    if (cell.index == index) return;
    cell.index = index;
    cell.node->SetActive(index < count_);
    if (index >= count_) return;
    const Vec2 size = cell.node->Size();
    // Item 4 in 3 columns gives (1, -2): rows run downwards, and the extra row makes this the
    // cell's lower left corner.
    const Vec2 corner = Vec2(GetNode().LocalRect().min.x, 0) + Vec2(index % columns, -(index / columns + 1)) * size;
    cell.node->SetPosition(corner + size * cell.node->placement.pivot);
    fill_(*cell.node, index);
}
