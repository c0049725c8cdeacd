#pragma once

#include "engine/core/color.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {

/// A component that draws in its node's rectangle, and may take taps there. A disabled one does neither.
class Graphic : public Component {
public:
    void Load(Attributes& attributes) override;
    Graphic* AsGraphic() final { return this; }
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    /// Draws itself and `next`, the graphic drawn right after it on the node placed as `placed`, as one, if it can:
    /// true if it did, and then `next` is not drawn.
    virtual bool DrawWithNext(Painter&, const Rect&, const Graphic& /*next*/, const PlacedNode& /*placed*/) {
        return false;
    }
    /// Whether it hides all that lies under its rectangle.
    virtual bool IsOpaque() const { return false; }

    // These tweens belong to the node.
    Tween FadeTo(float alpha, float seconds);
    Tween ColorTo(Color target, float seconds);

    Color color;
    Blend blend = Blend::Normal;
    /// Whether the hit test finds it.
    bool hit = false;
};

/// Takes taps and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { hit = true; }
    void Draw(Painter&, const Rect&) override {}
};

}  // namespace engine
