#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

/// Beside a scroll view that lies in another: vertical drags move the inner one, sideways drags the outer.
class GameChildScrollView : public engine::Component, public engine::DragHandler {
public:
    /// Left empty, it becomes the nearest scroll view above.
    engine::Handle<engine::ScrollView> anotherScrollRect;

private:
    void Start() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Handle<engine::ScrollView> thisScrollRect;
};
