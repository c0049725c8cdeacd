#include "engine/widgets/image.h"

#include <algorithm>
#include <numbers>

#include "engine/layout/attributes.h"
#include "engine/render/cover.h"

namespace engine {

void Image::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    if (const auto path = attributes.Take("sprite")) SetSprite(path->empty() ? nullptr : Sprite::Load(*path));
    attributes.Read("fill", fill);
    attributes.Read("hollow", hollow);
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
    const bool fillsRect = mode == Mode::Stretch || mode == Mode::Cover;
    return fillsRect && !material && color.a >= 1 && blend == Blend::Normal && (sprite_ ? sprite_->opaque : plain_);
}

void Image::DrawAs(Painter& painter, const Rect& rect, const Sprite* sprite) const {
    if (material) {
        const Rect inWorld = painter.transform.Bounds(rect);
        painter.transform = {};
        return material->Draw(painter, inWorld, color);
    }
    if (rect.IsEmpty() || (!sprite && !plain_)) return;
    if (mode == Mode::FillRound) return DrawRound(painter, rect, sprite);

    Rect visible = rect;
    if (mode == Mode::FillX) visible.max.x = std::lerp(rect.min.x, rect.max.x, std::clamp(fill, 0.f, 1.f));
    if (mode == Mode::FillY) visible.max.y = std::lerp(rect.min.y, rect.max.y, std::clamp(fill, 0.f, 1.f));

    if (!sprite) {
        painter.DrawSprite(nullptr, visible, color);
    } else if (mode == Mode::Cover) {
        painter.DrawSprite(sprite, rect, color, CoveringPart(sprite->size, rect.Size()));
    } else if (mode == Mode::Fit) {
        const Vec2 scales = rect.Size() / sprite->size;
        painter.DrawSprite(sprite, Rect::Around(rect.Centre(), sprite->size * std::min(scales.x, scales.y)), color);
    } else {
        painter.DrawSliced(*sprite, rect, color, visible, hollow && painter.alpha >= 1);
    }
}

void Image::DrawRound(Painter& painter, const Rect& rect, const Sprite* sprite) const {
    constexpr int kEighths = 8;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{rect.min + uv * rect.Size(), uv, color}; };
    const auto rimAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertexAt(Vec2(0.5f) + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vertex> vertices{vertexAt({0.5f, 0.5f}), rimAt(0)};
    std::vector<int> triangles;
    for (int eighth = 1; eighth <= kEighths && static_cast<float>(eighth - 1) < fill * kEighths; ++eighth) {
        vertices.push_back(rimAt(std::min(fill, static_cast<float>(eighth) / kEighths)));
        triangles.insert(triangles.end(), {0, eighth, eighth + 1});
    }
    painter.DrawMesh(sprite, vertices, triangles);
}

}  // namespace engine
