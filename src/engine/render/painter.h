#pragma once

#include <optional>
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
    /// Stretches the sprite over `rect`, keeping the size of its slices. A `hollow` one leaves out its middle slice:
    /// it is a shadow, which the next picture drawn covers in the middle. Drawn at its own size, it waits for that
    /// picture, and if the picture lies in its middle at its own size, the two are drawn as one rectangle.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible, bool hollow = false);
    void DrawMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> triangles);
    void DrawMesh(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> triangles);
    void DrawRegion(const TextureRegion& region, const Rect& rect, Color top, Color bottom,
                    const Rect& part = kWholeSprite);

    /// For the rest of this graphic's drawing.
    void SetClip(const Rect& worldRect);
    /// Draws the shadow that waits for a picture over it, if any; call once every graphic is drawn.
    void DrawWaiting();
    /// How many window pixels one unit of the present space covers.
    float PixelsPerUnit() const;
    Textures& GetTextures() { return textures_; }
    Glyphs& GetGlyphs() { return glyphs_; }

    Transform transform;
    float alpha = 1;
    float brightness = 1;
    Blend blend = Blend::Normal;

private:
    /// A hollow shadow, with what it was to be drawn with.
    struct Shadow {
        const Sprite* sprite;
        Rect rect;
        Color color;
        Transform transform;
        float alpha, brightness;
        Blend blend;
        Rect clip;
    };

    void DrawSlices(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible, bool hollow);
    /// Whether the picture is drawn as one with the waiting shadow.
    bool DrawnWithShadow(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible);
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
    std::optional<Shadow> waiting_;
};

}  // namespace engine
