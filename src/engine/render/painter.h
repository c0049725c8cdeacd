#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

struct Sprite;
struct TextureRegion;
class DrawList;
class Glyphs;
class Textures;

struct Vertex {
    Vec2 position{};
    Vec2 uv{};  ///< fractions of the sprite, from its bottom left
    Color color;
};

enum class Blend { Normal, Add };

/// What a graphic draws with. Positions are in its node's space.
class Painter {
public:
    Painter(DrawList& list, Textures& textures, Glyphs& glyphs) : list_(list), textures_(textures), glyphs_(glyphs) {}

    static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

    /// A null sprite draws the plain colour.
    void DrawSprite(const Sprite* sprite, const Rect& rect, Color color, const Rect& part = kWholeSprite);
    /// Stretches the sprite over `rect`, keeping the size of its slices. A `hollow` one leaves out its middle slice,
    /// which something drawn over it covers.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible, bool hollow = false);
    /// Draws `picture` at its own size in the middle of `shadow`, which fills `rect` at its own size with `opacity`,
    /// as one picture: true, also when nothing of it shows; false, drawing nothing, while that picture is not made.
    bool DrawOverShadow(const Sprite& picture, const Sprite& shadow, const Rect& rect, float opacity);
    void DrawMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> triangles);
    void DrawMesh(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> triangles);
    void DrawRegion(const TextureRegion& region, const Rect& rect, Color top, Color bottom,
                    const Rect& part = kWholeSprite);

    /// For the rest of this graphic's drawing.
    void SetClip(const Rect& worldRect);
    const Rect& Clip() const;
    /// How many window pixels one unit of the present space covers.
    float PixelsPerUnit() const;
    /// A point of the present space in window pixels, from the top left.
    Vec2 ToWindow(Vec2 point) const;
    bool IsUpright() const { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }
    Textures& GetTextures() { return textures_; }
    Glyphs& GetGlyphs() { return glyphs_; }

    Transform transform;
    float alpha = 1;
    float brightness = 1;
    Blend blend = Blend::Normal;

private:
    /// A large sprite's texture holds `part` at `restSize` window pixels; see `Textures::OfSprite`.
    const TextureRegion& RegionOf(const Sprite* sprite, float stretch, const Rect& part = kWholeSprite,
                                  Vec2 restSize = {});
    /// Whether the region's own texture lands pixel for pixel on the window, so that filtering would change nothing.
    bool PixelForPixel(const TextureRegion& region, const Rect& rect, const Rect& part) const;
    /// Leaves out the squares of which nothing shows, and draws the opaque ones unblended.
    void DrawBySquares(const TextureRegion& region, const Rect& rect, Color color, const Rect& part);
    void DrawQuad(const TextureRegion& region, const Rect& rect, Color top, Color bottom, const Rect& part);
    void Emit(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> triangles,
              bool pixelForPixel);

    DrawList& list_;
    Textures& textures_;
    Glyphs& glyphs_;
};

}  // namespace engine
