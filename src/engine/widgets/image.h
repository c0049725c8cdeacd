#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// A sprite, or a plain colour until it is given one.
class Image : public Graphic {
public:
    enum class Mode { Stretch, Fit, Cover, FillX, FillY, FillRound };

    Image() { hit = true; }
    void Load(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) override;
    /// As one picture with the image named in `under` that is drawn right after it, while both keep still.
    bool DrawWithNext(Painter& painter, const Rect& rect, const Graphic& next, const PlacedNode& placed) override;
    bool IsOpaque() const override;

    const Sprite* GetSprite() const { return sprite_; }
    /// With null it shows nothing.
    void SetSprite(const Sprite* sprite);
    void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
    Vec2 NativeSize() const { return sprite_ ? sprite_->size : Vec2(); }
    /// Gives the node the sprite's own size.
    void SetNativeSize();
    Tween FillTo(float target, float seconds);

    Mode mode = Mode::Stretch;
    /// The part that the fill modes show: from the left, from the bottom, or clockwise from the top.
    float fill = 1;
    /// Drawn in place of the sprite.
    std::optional<Material> material;
    /// The siblings, one of which always lies over its middle, as a card lies on its shadow: its middle is left out
    /// while the node is fully opaque, since then it cannot be seen. The one drawn right after it, at its own size in
    /// its middle, is drawn with it as one picture while neither moves nor fades.
    std::vector<std::string> under;

private:
    void DrawRound(Painter& painter, const Rect& rect) const;
    /// Whether it is a shadow drawn as it is, with nothing stretched, tinted or left out.
    bool ShowsAsItIs(const Rect& rect) const;

    const Sprite* sprite_ = nullptr;
    bool plain_ = true;
};

}  // namespace engine
