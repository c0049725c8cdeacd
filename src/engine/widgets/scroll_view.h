#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace engine {

/// Moves its content inside the content's parent by drags and the wheel, with inertia and soft ends.
/// Content that is smaller than the viewport rests at the side that its pivot names.
class ScrollView : public Component, public DragHandler {
public:
    void Load(Attributes& attributes) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Node& Content() const { return GetNode().At(contentPath_); }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings a node of the content as near to the middle as the ends allow.
    void CentreOn(const Node& item);
    void ScrollByWheel(float notches);

private:
    void OnDisable() override;
    void LateUpdate() override;
    /// The range of the content's position.
    Rect Limits() const;
    void JumpTo(Vec2 position);

    std::string contentPath_;
    Vec2 axes_{0, 1};
    bool dragging_ = false;
    Vec2 lastPosition_{};
    Rect lastLimits_{{1, 1}, {}};
    Vec2 velocity_{};
};

}  // namespace engine
