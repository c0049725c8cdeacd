#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/layout/attributes.h"
#include "engine/render/font.h"
#include "engine/render/glyphs.h"

namespace engine {

void Text::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    attributes.Read("text", text_);
    attributes.Read("font-size", style.fontSize);
    attributes.ReadChoice("align", style.alignment.x, {{"left", 0.f}, {"center", 0.5f}, {"right", 1.f}});
    attributes.ReadChoice("valign", style.alignment.y, {{"bottom", 0.f}, {"middle", 0.5f}, {"top", 1.f}});
    attributes.Read("wrap", style.wrap);
    attributes.Read("line-height", style.lineHeight);
    attributes.Read("min-font-size", style.minFontSize);
    attributes.Read("color-bottom", bottomColor);
    attributes.Read("outline", outline);
    if (outline.a > 0) style.outlineWidth = std::max(3.f, style.fontSize / 10);
    attributes.Read("outline-width", style.outlineWidth);
    attributes.Read("shadow", shadow);
}

Vec2 Text::PreferredSize() const {
    return TextLayout::Measure(text_, style, GetNode().Size().x);
}

float Text::ShownFontSize() {
    layout_.Update(text_, style, GetNode().LocalRect().Size());
    return layout_.FontSize();
}

void Text::Draw(Painter& painter, const Rect& rect) {
    if (text_.empty() && !caret) return;
    layout_.Update(text_, style, rect.Size());

    const bool outlined = outline.a > 0 && style.outlineWidth > 0;
    // Every outline lies under every letter, and fades faster, since it would show through them.
    const Color rim =
        (outlined ? outline : kBlack.WithAlpha(0.3f)) * kWhite.WithAlpha(color.a * color.a * painter.alpha);
    if (shadow != 0) DrawPass(painter, rect.min - Vec2(0, shadow), outlined, rim, rim);
    if (outlined) DrawPass(painter, rect.min, true, rim, rim);
    DrawPass(painter, rect.min, false, color, bottomColor.value_or(color).WithAlpha(color.a));

    if (caret && std::fmod(Time::UnscaledNow(), 1) < 0.6) {
        const float size = layout_.FontSize();
        painter.DrawSprite(nullptr, Rect::FromSize(rect.min + layout_.End() + Vec2(2, -0.12f * size), {3, size}),
                           color);
    }
}

void Text::DrawPass(Painter& painter, Vec2 origin, bool outlined, Color top, Color bottom) const {
    const float size = layout_.FontSize();
    const float capHeight = size * Font::CapHeight();
    const Glyphs::Size raster =
        Glyphs::SizeFor(size * painter.PixelsPerUnit(), outlined ? style.outlineWidth / style.fontSize : 0);
    const auto shadeAt = [&](float height) { return Mix(bottom, top, std::clamp(height / capHeight, 0.f, 1.f)); };
    for (const auto& [code, pen] : layout_.Letters()) {
        const Glyph& glyph = painter.GetGlyphs().Get(code, raster);
        if (glyph.box.IsEmpty()) continue;
        const Rect box{glyph.box.min * size, glyph.box.max * size};
        painter.DrawRegion(glyph.region, {origin + pen + box.min, origin + pen + box.max}, shadeAt(box.max.y),
                           shadeAt(box.min.y));
    }
}

}  // namespace engine
