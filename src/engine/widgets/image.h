#pragma once

#include <optional>
#include <string_view>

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
    void Draw(Painter& painter, const Rect& rect) override { DrawAs(painter, rect, sprite_); }
    /// Draws as it would with `sprite`, as a page's code may set it.
    void DrawAs(Painter& painter, const Rect& rect, const Sprite* sprite) const;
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
    /// A sliced sprite whose middle something opaque above it always covers, such as a card's shadow. Its middle
    /// is left out while the node is fully opaque, since then it cannot be seen.
    bool hollow = false;

private:
    void DrawRound(Painter& painter, const Rect& rect, const Sprite* sprite) const;

    const Sprite* sprite_ = nullptr;
    bool plain_ = true;
};

}  // namespace engine
