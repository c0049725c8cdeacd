#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace engine {
namespace {

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

/// Where the slices of one axis lie, in the rectangle and in the sprite.
struct Stops {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

Stops StopsOf(float min, float max, float low, float high, float spriteSide, float shrink) {
    return {{min, min + low * shrink, max - high * shrink, max}, {0, low / spriteSide, 1 - high / spriteSide, 1}};
}

}  // namespace

float Painter::PixelsPerUnit() const {
    const Vec2 scale = transform.Scale();
    return list_.PixelsPerUnit() * std::max(scale.x, scale.y);
}

const TextureRegion& Painter::RegionOf(const Sprite* sprite, float stretch) {
    return sprite ? textures_.OfSprite(*sprite, PixelsPerUnit() * stretch) : textures_.White();
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& rect, Color color, const Rect& part) {
    if (color.a <= 0 || list_.IsClippedAway(transform.Bounds(rect))) return;
    const Vec2 stretch = sprite ? rect.Size() / (sprite->size * part.Size()) : Vec2(1);
    DrawRegion(RegionOf(sprite, std::max(stretch.x, stretch.y)), rect, color, color, part);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, const Rect& visible, bool hollow) {
    if (color.a <= 0 || list_.IsClippedAway(transform.Bounds(visible))) return;
    const Insets& slices = sprite.slices;
    const Vec2 borders(slices.left + slices.right, slices.top + slices.bottom);
    // Borders that do not fit shrink on both axes alike, so that round ends stay round.
    const Vec2 room = rect.Size() / glm::max(borders, Vec2(1e-3f));
    const float shrink = std::min({1.f, room.x, room.y});
    const Stops x = StopsOf(rect.min.x, rect.max.x, slices.left, slices.right, sprite.size.x, shrink);
    const Stops y = StopsOf(rect.min.y, rect.max.y, slices.bottom, slices.top, sprite.size.y, shrink);
    const Vec2 stretch = rect.Size() / sprite.size;
    const TextureRegion& region = RegionOf(&sprite, borders == Vec2() ? std::max(stretch.x, stretch.y) : 1);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            const Rect cell{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            const Rect shown = cell.Intersection(visible);
            if (shown.IsEmpty()) continue;
            const auto uvAt = [&](Vec2 point) {
                return glm::mix(Vec2(x.uv[column], y.uv[row]), Vec2(x.uv[column + 1], y.uv[row + 1]),
                                (point - cell.min) / cell.Size());
            };
            DrawRegion(region, shown, color, color, {uvAt(shown.min), uvAt(shown.max)});
        }
    }
}

void Painter::DrawMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> triangles) {
    DrawMesh(RegionOf(sprite, 1), vertices, triangles);
}

void Painter::DrawRegion(const TextureRegion& region, const Rect& rect, Color top, Color bottom, const Rect& part) {
    const auto at = rect.Corners();
    const auto uv = part.Corners();
    const Vertex corners[] = {{at[0], uv[0], bottom}, {at[1], uv[1], top}, {at[2], uv[2], top}, {at[3], uv[3], bottom}};
    constexpr int kQuad[] = {0, 1, 2, 2, 3, 0};
    const std::size_t before = list_.VertexCount();
    DrawMesh(region, corners, kQuad);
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
        hides = {glm::ceil(glm::min(one, other)), glm::floor(glm::max(one, other))};
    }
    list_.MarkRectangle(hides);
}

void Painter::SetClip(const Rect& worldRect) {
    list_.SetClip(worldRect);
}

void Painter::DrawMesh(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> triangles) {
    if (!region.texture || triangles.empty()) return;
    const bool solid = region.opaque && blend == Blend::Normal && alpha * vertices.front().color.a >= 1;
    // A veil covers the screen, and is much cheaper without a texture when there is no graphics card.
    const bool plain = &region == &textures_.White();
    std::vector<SDL_Vertex>& out = list_.TrianglesFor(plain ? nullptr : region.texture, !solid);
    for (const int index : triangles) {
        const Vertex& vertex = vertices[index];
        const Vec2 pixel = list_.ToWindow(transform * vertex.position);
        const Vec2 uv = glm::clamp(glm::mix(region.bottomLeft, region.topRight, vertex.uv), 0.f, 1.f);
        const float opacity = std::min(vertex.color.a * alpha, 1.f);
        const float light = opacity * brightness;
        // Premultiplied, a colour that covers nothing is simply added.
        const SDL_Color color{Byte(vertex.color.r * light), Byte(vertex.color.g * light), Byte(vertex.color.b * light),
                              Byte(blend == Blend::Add ? 0 : opacity)};
        out.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
    }
}

}  // namespace engine
