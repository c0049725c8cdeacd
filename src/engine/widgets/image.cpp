/*
 * Draws a sprite or a plain colour in the way that the mode asks for. Draw hands over to a
 * material if there is one, to DrawRound for the round fill, and otherwise to the painter with a
 * rectangle cut to the mode. DrawWithNext may instead merge a shadow with the picture over it, but
 * only if the outcome would look the same. The sprite is held by a plain pointer and is not freed
 * here.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <numbers>

#include "engine/core/strings.h"
#include "engine/layout/attributes.h"
#include "engine/render/cover.h"
#include "engine/scene/drawing_order.h"

namespace engine {
namespace {

bool Near(Vec2 one, Vec2 other) {
    return glm::all(glm::lessThan(glm::abs(one - other), Vec2(1e-3f)));
}

bool IsSliced(const Sprite& sprite) {
    return sprite.slices.left + sprite.slices.right + sprite.slices.top + sprite.slices.bottom > 0;
}

}  // namespace

void Image::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    // An empty path sets a null sprite and so shows nothing, while a missing attribute leaves the
    // plain colour.
    if (const auto path = attributes.Take("sprite")) SetSprite(path->empty() ? nullptr : Sprite::Load(*path));
    attributes.Read("fill", fill);
    if (const auto names = attributes.Take("under")) {
        for (const std::string_view name : Words(*names)) under.emplace_back(name);
    }
    attributes.ReadChoice("mode", mode,
                          {{"stretch", Mode::Stretch},
                           {"fit", Mode::Fit},
                           {"cover", Mode::Cover},
                           {"fill-x", Mode::FillX},
                           {"fill-y", Mode::FillY},
                           {"fill-round", Mode::FillRound}});
}

void Image::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
    // Cleared for null as well, which is how an image without a sprite comes to draw nothing.
    plain_ = false;
}

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_->size);
}

Tween Image::FillTo(float target, float seconds) {
    const Handle<Image> self = this;
    return TweenValue(
        GetNode(), [self] { return self->fill; }, [self](float value) { self->fill = value; }, target, seconds);
}

bool Image::IsOpaque() const {
    // The other modes can leave part of the rectangle bare, so what lies beneath may show.
    const bool fillsRect = mode == Mode::Stretch || mode == Mode::Cover;
    return fillsRect && !material && color.a >= 1 && blend == Blend::Normal && (sprite_ ? sprite_->opaque : plain_);
}

void Image::Draw(Painter& painter, const Rect& rect) {
    if (material) {
        // The material draws in world coordinates, so the bounds must be taken before the
        // transform is reset. A turned rectangle becomes the upright box around it.
        const Rect inWorld = painter.transform.Bounds(rect);
        painter.transform = {};
        return material->Draw(painter, inWorld, color);
    }
    if (rect.IsEmpty() || (!sprite_ && !plain_)) return;
    if (mode == Mode::FillRound) return DrawRound(painter, rect);

    Rect visible = rect;
    // A rectangle from 0 to 200 with a fill of 0.25 is visible up to 50. Clamping keeps an
    // overshooting tween inside the rectangle.
    if (mode == Mode::FillX) visible.max.x = std::lerp(rect.min.x, rect.max.x, std::clamp(fill, 0.f, 1.f));
    if (mode == Mode::FillY) visible.max.y = std::lerp(rect.min.y, rect.max.y, std::clamp(fill, 0.f, 1.f));

    if (!sprite_) {
        painter.DrawSprite(nullptr, visible, color);
    } else if (mode == Mode::Cover) {
        painter.DrawSprite(sprite_, rect, color, CoveringPart(sprite_->size, rect.Size()));
    } else if (mode == Mode::Fit) {
        // The smaller scale lets the whole sprite fit: 100 by 50 in a square of 200 has scales 2
        // and 4, and is drawn at 200 by 100.
        const Vec2 scales = rect.Size() / sprite_->size;
        painter.DrawSprite(sprite_, Rect::Around(rect.Centre(), sprite_->size * std::min(scales.x, scales.y)), color);
    } else {
        // The full rectangle goes along with the visible part, so a partial fill does not pass for
        // a smaller image. The last argument lets the middle be left out, which would show if the
        // painter were not at full alpha.
        painter.DrawSliced(*sprite_, rect, color, visible, !under.empty() && painter.alpha >= 1);
    }
}

bool Image::ShowsAsItIs(const Rect& rect) const {
    return sprite_ && mode == Mode::Stretch && !material && Near(rect.Size(), sprite_->size);
}

bool Image::DrawWithNext(Painter& painter, const Rect& rect, const Graphic& next, const PlacedNode& placed) {
    if (under.empty()) return false;
    const auto* picture = dynamic_cast<const Image*>(&next);
    const Node& node = *placed.node;
    // Names in `under` count among siblings only, so a node elsewhere with the same name is no
    // match.
    if (!picture || node.Parent() != GetNode().Parent() || std::ranges::find(under, node.Name()) == under.end())
        return false;
    // Each as it is, and drawn with the same state, so that the one picture looks as the two would.
    const bool asTheyAre = ShowsAsItIs(rect) && color.WithAlpha(1) == kWhite && color.a > 0 && painter.alpha >= 1 &&
                           picture->ShowsAsItIs(placed.rect) && picture->color == kWhite &&
                           !IsSliced(*picture->sprite_) && Near(placed.rect.Centre(), rect.Centre());
    // The painter holds the state for this image and `placed` that of the next. A difference in
    // any part of it, such as the clip, would show in a merged picture.
    const bool sameState = placed.toWorld == painter.transform && placed.alpha == painter.alpha &&
                           placed.brightness == painter.brightness && picture->blend == painter.blend &&
                           placed.clip == painter.Clip();
    // The painter is asked last, as its call does the drawing. On false nothing has been merged,
    // and the two are drawn one by one.
    return asTheyAre && sameState && painter.DrawOverShadow(*picture->sprite_, *sprite_, rect, color.a);
}

// Builds a fan of triangles around the centre, with its rim on the rectangle's edge.
void Image::DrawRound(Painter& painter, const Rect& rect) const {
    constexpr int kEighths = 8;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{rect.min + uv * rect.Size(), uv, color}; };
    const auto rimAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        // Sine for x and cosine for y start at the top and run clockwise: a quarter turn gives (1,
        // 0), the right side.
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from a circle out to a square: an
        // eighth of a turn, about (0.71, 0.71), becomes (1, 1), the corner.
        return vertexAt(Vec2(0.5f) + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vertex> vertices{vertexAt({0.5f, 0.5f}), rimAt(0)};
    std::vector<int> triangles;
    // Steps of an eighth put a vertex on every corner that the fill passes. A fill of 0.3 is 2.4
    // eighths, so three steps end at 0.125, 0.25 and 0.3. Zero gives no triangle, and more than 1
    // stops after eight.
    for (int eighth = 1; eighth <= kEighths && static_cast<float>(eighth - 1) < fill * kEighths; ++eighth) {
        vertices.push_back(rimAt(std::min(fill, static_cast<float>(eighth) / kEighths)));
        // Vertex 0 is the centre and 1 the top, so `eighth` is the rim point before the one just
        // added.
        triangles.insert(triangles.end(), {0, eighth, eighth + 1});
    }
    painter.DrawMesh(sprite_, vertices, triangles);
}

}  // namespace engine
