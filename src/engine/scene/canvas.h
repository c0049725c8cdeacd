#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// Draws its subtree, and takes its taps, in `order` among all canvases: higher is on top. Outside any it is 0.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}
    void Load(Attributes& attributes) override;
    void Influence(PlacedNode& placed) const override;

    int order;
};

/// Scales its node so that `reference` just fits the screen, and sizes it to fill the screen.
class CanvasScaler : public Component {
public:
    explicit CanvasScaler(Vec2 reference) : reference_(reference) {}

private:
    void Awake() override { LateUpdate(); }
    void LateUpdate() override;

    Vec2 reference_;
};

/// Marks the root of what the player sees as one page or sheet. Node paths start here.
class PageRoot : public Component {};

/// Fades its whole subtree, and can take it out of the hit test.
class Group : public Component {
public:
    void Load(Attributes& attributes) override;
    void Influence(PlacedNode& placed) const override;
    Tween FadeTo(float target, float seconds);

    float alpha = 1;
    bool hit = true;
};

/// Cuts the drawing and the taps of its subtree to its node's upright rectangle.
class Clip : public Component {
public:
    void Influence(PlacedNode& placed) const override;
};

}  // namespace engine
