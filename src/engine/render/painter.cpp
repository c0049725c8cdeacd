/*
 * Turns sprites, sliced sprites and meshes into window-space triangles in a draw list. The public
 * calls pick a texture region at a fitting resolution; rectangles then pass through `DrawRegion`
 * to `DrawQuad`, directly or cut into blocks by `DrawBySquares`, and everything ends in `Emit`,
 * which places and colours the vertices. `transform`, `alpha`, `brightness` and `blend` are read
 * during each call, so they must be set before it. Opaque upright quads also tell the list which
 * pixels they hide.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace engine {
namespace {

/// Rounds half up, as `std::lround` does, for a fraction of the price: it runs four times for every corner drawn.
Uint8 Byte(float channel) {
    // Written as a negation so that a NaN ends here too, before the cast to an integer. Further
    // down, 0.5 scales to 127.5, whose remainder of 0.5 rounds it to 128.
    if (!(channel > 0)) return 0;
    if (channel >= 1) return 255;
    const float scaled = channel * 255;
    const auto whole = static_cast<int>(scaled);
    return static_cast<Uint8>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

/// Where the slices of one axis lie, in the rectangle and in the sprite.
struct Stops {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

bool Near(Vec2 one, Vec2 other) {
    return glm::all(glm::lessThan(glm::abs(one - other), Vec2(1e-3f)));
}

// Only the positions shrink, not the uv, so a squeezed border still shows its whole part of the
// sprite. From 0 to 100 with borders of 10 and 20, a sprite side of 50 and no shrinking, the
// positions are 0, 10, 80, 100 and the uv 0, 0.2, 0.6, 1.
Stops StopsOf(float min, float max, float low, float high, float spriteSide, float shrink) {
    return {{min, min + low * shrink, max - high * shrink, max}, {0, low / spriteSide, 1 - high / spriteSide, 1}};
}

}  // namespace

// Under an uneven scale the larger axis decides, so that a texture chosen by this has enough
// pixels along both.
float Painter::PixelsPerUnit() const {
    const Vec2 scale = transform.Scale();
    return list_.PixelsPerUnit() * std::max(scale.x, scale.y);
}

Vec2 Painter::ToWindow(Vec2 point) const {
    return list_.ToWindow(transform * point);
}

const TextureRegion& Painter::RegionOf(const Sprite* sprite, float stretch, const Rect& part, Vec2 restSize) {
    return sprite ? textures_.OfSprite(*sprite, PixelsPerUnit() * stretch, part, restSize) : textures_.White();
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& rect, Color color, const Rect& part) {
    if (color.a <= 0 || list_.IsClippedAway(transform.Bounds(rect))) return;
    // How much larger than its own size the shown part is drawn: half of a sprite 100 units wide,
    // drawn 100 units wide, is stretched by 2.
    const Vec2 stretch = sprite ? rect.Size() / (sprite->size * part.Size()) : Vec2(1);
    // Leaves out the transform's scale, so that this size stays the same while a node grows or
    // shrinks.
    const Vec2 restSize = rect.Size() * list_.PixelsPerUnit();
    DrawRegion(RegionOf(sprite, std::max(stretch.x, stretch.y), part, restSize), rect, color, color, part);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible, bool hollow) {
    if (color.a <= 0 || list_.IsClippedAway(transform.Bounds(visible))) return;
    const Insets& slices = sprite.slices;
    const Vec2 borders(slices.left + slices.right, slices.top + slices.bottom);
    // Borders that do not fit shrink on both axes alike, so that round ends stay round.
    const Vec2 room = rect.Size() / glm::max(borders, Vec2(1e-3f));
    // Borders of 20 and 20 in a rectangle 20 wide leave a room of 0.5, and then the top and bottom
    // borders are halved as well.
    const float shrink = std::min({1.f, room.x, room.y});
    const Stops x = StopsOf(rect.min.x, rect.max.x, slices.left, slices.right, sprite.size.x, shrink);
    const Stops y = StopsOf(rect.min.y, rect.max.y, slices.bottom, slices.top, sprite.size.y, shrink);
    const Vec2 stretch = rect.Size() / sprite.size;
    // Without borders the middle slice is the whole sprite, so the texture is picked for the
    // stretched size. With borders the corners keep their own size, and a stretch of 1 suits them.
    const bool stretched = borders == Vec2();
    const TextureRegion& region =
        stretched ? RegionOf(&sprite, std::max(stretch.x, stretch.y), kWholeSprite, rect.Size() * list_.PixelsPerUnit())
                  : RegionOf(&sprite, 1);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            const Rect cell{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            const Rect shown = cell.Intersection(visible);
            // Must come before `uvAt`, which divides by the cell's size: a border of zero makes a
            // cell without width or height.
            if (shown.IsEmpty()) continue;
            const auto uvAt = [&](Vec2 point) {
                return glm::mix(Vec2(x.uv[column], y.uv[row]), Vec2(x.uv[column + 1], y.uv[row + 1]),
                                (point - cell.min) / cell.Size());
            };
            DrawRegion(region, shown, color, color, {uvAt(shown.min), uvAt(shown.max)});
        }
    }
}

bool Painter::DrawOverShadow(const Sprite& picture, const Sprite& shadow, const Rect& rect, float opacity) {
    // Reports success, since false would tell the caller that the picture is not made yet.
    if (list_.IsClippedAway(transform.Bounds(rect))) return true;
    const TextureRegion* both = textures_.OfShadowed(picture, shadow, opacity, PixelsPerUnit());
    if (!both) return false;
    // White, because `opacity` already went into the making of the picture; the painter's own
    // `alpha` still applies in `Emit`.
    DrawRegion(*both, rect, kWhite, kWhite);
    return true;
}

void Painter::DrawMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> triangles) {
    DrawMesh(RegionOf(sprite, 1), vertices, triangles);
}

void Painter::DrawRegion(const TextureRegion& region, const Rect& rect, Color top, Color bottom, const Rect& part) {
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    // Each block is drawn in a single colour, so a rectangle shaded from top to bottom goes out as
    // one quad.
    if (region.coverage && upright && top == bottom) return DrawBySquares(region, rect, top, part);
    DrawQuad(region, rect, top, bottom, part);
}

void Painter::DrawBySquares(const TextureRegion& region, const Rect& rect, Color color, const Rect& part) {
    const Vec2 span = region.topRight - region.bottomLeft;
    // From a corner in the grid of squares to a fraction of the region. The last square may stick
    // out of the texture, hence the minimum. In a texture 100 texels wide whose region spans uv 0
    // to 0.5, texel 25 lies at 0.25, half way across the region.
    const auto fractionAt = [&](int column, int row) {
        const Vec2 texel = glm::min(Vec2(column, row) * static_cast<float>(Coverage::kSquare), region.texels);
        return (texel / region.texels - region.bottomLeft) / span;
    };
    // The opaque blocks first, then the rest: they do not overlap, and so take two draw calls.
    for (const Coverage::Kind kind : {Coverage::Kind::Opaque, Coverage::Kind::Mixed}) {
        TextureRegion look = region;
        look.coverage = nullptr;
        look.opaque = kind == Coverage::Kind::Opaque;
        // Lets `DrawQuad` mark the whole of an opaque piece as hiding what is beneath, and nothing
        // of a mixed one.
        look.opaqueMiddle = look.opaque ? kWholeSprite : Rect{};
        for (const Coverage::Block& block : region.coverage->blocks) {
            if (block.kind != kind) continue;
            const Vec2 one = fractionAt(block.column, block.row);
            const Vec2 other = fractionAt(block.end, block.endRow);
            // The region's uv may run downwards, which swaps the two corners, so they are sorted
            // before the cut to `part`.
            const Rect piece = Rect{glm::min(one, other), glm::max(one, other)}.Intersection(part);
            if (piece.IsEmpty()) continue;
            const auto at = [&](Vec2 fraction) {
                return glm::mix(rect.min, rect.max, (fraction - part.min) / part.Size());
            };
            DrawQuad(look, {at(piece.min), at(piece.max)}, color, color, piece);
        }
    }
}

void Painter::DrawQuad(const TextureRegion& region, const Rect& rect, Color top, Color bottom, const Rect& part) {
    const auto at = rect.Corners();
    const auto uv = part.Corners();
    const Vertex corners[] = {{at[0], uv[0], bottom}, {at[1], uv[1], top}, {at[2], uv[2], top}, {at[3], uv[3], bottom}};
    constexpr int kQuad[] = {0, 1, 2, 2, 3, 0};
    const std::size_t before = list_.VertexCount();
    Emit(region, corners, kQuad, PixelForPixel(region, rect, part));
    // `Emit` adds nothing for a region without a texture, and then there is no quad to mark. A
    // turned quad is no rectangle of pixels.
    if (list_.VertexCount() != before + 6 || transform.xAxis.y != 0 || transform.yAxis.x != 0) return;

    // Where it is opaque, it hides what was drawn before: the pixels whose centres lie there.
    const Rect opaque = region.opaqueMiddle.Intersection(part);
    Rect hides;
    if (blend == Blend::Normal && alpha * std::min(top.a, bottom.a) >= 1 && !opaque.IsEmpty()) {
        const auto toWindow = [&](Vec2 fraction) {
            return list_.ToWindow(transform * glm::mix(rect.min, rect.max, (fraction - part.min) / part.Size()));
        };
        const Vec2 one = toWindow(opaque.min);
        const Vec2 other = toWindow(opaque.max);
        // Rounds inwards, so that a pixel covered in part is not taken as hidden: from 10.3 to
        // 20.7 gives 11 to 20.
        hides = {glm::ceil(glm::min(one, other)), glm::floor(glm::max(one, other))};
    }
    list_.MarkRectangle(hides);
}

void Painter::SetClip(const Rect& worldRect) {
    list_.SetClip(worldRect);
}

const Rect& Painter::Clip() const {
    return list_.Clip();
}

bool Painter::PixelForPixel(const TextureRegion& region, const Rect& rect, const Rect& part) const {
    if (region.texels == Vec2()) return false;
    const Vec2 corner = list_.ToWindow(transform * rect.min);
    const Vec2 across = list_.ToWindow(transform * Vec2(rect.max.x, rect.min.y)) - corner;
    const Vec2 up = list_.ToWindow(transform * Vec2(rect.min.x, rect.max.y)) - corner;
    // Upright or turned by whole quarters, each side along a row or a column of pixels, from a pixel's corner: then
    // each pixel's centre samples a texel's centre, and filtering would mix nothing in.
    if (std::min(std::abs(across.x), std::abs(across.y)) != 0 || std::min(std::abs(up.x), std::abs(up.y)) != 0 ||
        !Near(corner, glm::round(corner))) {
        return false;
    }
    // One component of each side is zero by now, so the sum is the side's length, also after a
    // quarter turn.
    const Vec2 drawn(std::abs(across.x + across.y), std::abs(up.x + up.y));
    // The texels that `part` takes up: 64 across, with a region from 0.25 to 0.75 and the whole
    // part, make 32, which matches a drawn side between 31.5 and 32.5 pixels.
    const Vec2 held = region.texels * (glm::mix(region.bottomLeft, region.topRight, part.max) -
                                       glm::mix(region.bottomLeft, region.topRight, part.min));
    return glm::all(glm::lessThan(glm::abs(glm::abs(drawn) - glm::abs(held)), Vec2(0.5f)));
}

void Painter::DrawMesh(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> triangles) {
    Emit(region, vertices, triangles, false);
}

// Indices must lie below the number of vertices, and any triangles need at least one vertex, since
// the first one's alpha helps decide whether blending can be left out.
void Painter::Emit(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> triangles,
                   bool pixelForPixel) {
    if (!region.texture || triangles.empty()) return;
    const bool solid = region.opaque && blend == Blend::Normal && alpha * vertices.front().color.a >= 1;
    // A veil covers the screen, and is much cheaper without a texture when there is no graphics card.
    const bool plain = &region == &textures_.White();
    std::vector<SDL_Vertex>& out = list_.TrianglesFor(plain ? nullptr : region.texture, !solid, pixelForPixel);
    const auto place = [&](const Vertex& vertex) {
        const Vec2 pixel = list_.ToWindow(transform * vertex.position);
        const Vec2 uv = glm::clamp(glm::mix(region.bottomLeft, region.topRight, vertex.uv), 0.f, 1.f);
        const float opacity = std::min(vertex.color.a * alpha, 1.f);
        // `brightness` scales the colour but not the alpha, so a darkened picture hides as much as
        // before.
        const float light = opacity * brightness;
        // Premultiplied, a colour that covers nothing is simply added.
        const SDL_Color color{Byte(vertex.color.r * light), Byte(vertex.color.g * light), Byte(vertex.color.b * light),
                              Byte(blend == Blend::Add ? 0 : opacity)};
        return SDL_Vertex{{pixel.x, pixel.y}, color, {uv.x, uv.y}};
    };
    // A quad's corners once each, though its two triangles share two of them.
    constexpr std::size_t kCorners = 4;
    if (vertices.size() > kCorners) {
        for (const int index : triangles) out.push_back(place(vertices[index]));
        return;
    }
    std::array<SDL_Vertex, kCorners> corners{};
    std::ranges::transform(vertices, corners.begin(), place);
    for (const int index : triangles) out.push_back(corners[static_cast<std::size_t>(index)]);
}

}  // namespace engine
