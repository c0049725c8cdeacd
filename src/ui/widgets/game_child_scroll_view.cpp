/*
 * Shares one drag between a scroll view and the one around it. Each drag event is passed on to the
 * outer view, each move enables the view that fits its direction, and the end of the drag enables
 * both again.
 */
#include "ui/widgets/game_child_scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

using namespace engine;

void GameChildScrollView::Start() {
    thisScrollRect = GetNode().Get<ScrollView>();
    // The search starts at the parent so that it cannot find this node's own scroll view.
    if (!anotherScrollRect) anotherScrollRect = GetNode().Parent()->FindInParents<ScrollView>();
}

void GameChildScrollView::OnBeginDrag(const PointerEvent& event) {
    anotherScrollRect->OnBeginDrag(event);
}

void GameChildScrollView::OnDrag(const PointerEvent& event) {
    anotherScrollRect->OnDrag(event);
    // A move of (5, 3) is sideways; equal amounts count as vertical.
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    thisScrollRect->SetEnabled(!sideways);
    anotherScrollRect->SetEnabled(sideways);
}

void GameChildScrollView::OnEndDrag(const PointerEvent& event) {
    anotherScrollRect->OnEndDrag(event);
    thisScrollRect->SetEnabled(true);
    anotherScrollRect->SetEnabled(true);
}
