/*
 * Draws a string with a shadow, an outline, shaded letters and a caret. Draw brings layout_ up to
 * date, then Letters and AddPass turn it into glyph boxes, ordered from back to front. An outlined
 * text that rests takes another path: DrawAtRest has Make compose the same boxes into one picture
 * and draws that until the look or the string changes. Both paths read layout_, so its update must
 * come first.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/time.h"
#include "engine/layout/attributes.h"
#include "engine/render/font.h"
#include "engine/render/glyphs.h"
#include "engine/render/letter_picture.h"
#include "engine/render/painter.h"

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
    // Needs the font size read above, and gives way to an explicit width read below. A size of 40
    // gets an outline of 4, a size of 20 the least width of 3.
    if (outline.a > 0) style.outlineWidth = std::max(3.f, style.fontSize / 10);
    attributes.Read("outline-width", style.outlineWidth);
    attributes.Read("shadow", shadow);
}

Vec2 Text::PreferredSize() const {
    return TextLayout::Measure(text_, style, GetNode().Size().x);
}

float Text::ShownFontSize() {
    // The text or style may have changed since the last Draw, so the layout is updated here too.
    layout_.Update(text_, style, GetNode().LocalRect().Size());
    return layout_.FontSize();
}

void Text::Draw(Painter& painter, const Rect& rect) {
    // An empty text still goes on when it has a caret, as an empty field does.
    if (text_.empty() && !caret) return;
    layout_.Update(text_, style, rect.Size());

    const bool outlined = outline.a > 0 && style.outlineWidth > 0;
    if (!outlined || !DrawAtRest(painter, rect)) {
        for (const Drawn& letter : Letters(painter, rect, outlined))
            painter.DrawRegion(letter.glyph->region, letter.box, letter.top, letter.bottom);
    }

    // Shows the caret for the first 0.6 of each second, by unscaled time.
    if (caret && std::fmod(Time::UnscaledNow(), 1) < 0.6) {
        const float size = layout_.FontSize();
        painter.DrawSprite(nullptr, Rect::FromSize(rect.min + layout_.End() + Vec2(2, -0.12f * size), {3, size}),
                           color);
    }
}

// The order of the passes is the order of painting: shadow, outlines, letters. The rim takes
// color.a twice, so at half opacity it keeps only a quarter of its own.
std::vector<Text::Drawn> Text::Letters(Painter& painter, const Rect& rect, bool outlined) const {
    // Every outline lies under every letter, and fades faster, since it would show through them.
    const Color rim =
        (outlined ? outline : kBlack.WithAlpha(0.3f)) * kWhite.WithAlpha(color.a * color.a * painter.alpha);
    std::vector<Drawn> letters;
    if (shadow != 0) AddPass(painter, rect.min - Vec2(0, shadow), outlined, rim, rim, letters);
    if (outlined) AddPass(painter, rect.min, true, rim, rim, letters);
    AddPass(painter, rect.min, false, color, bottomColor.value_or(color).WithAlpha(color.a), letters);
    return letters;
}

void Text::AddPass(Painter& painter, Vec2 origin, bool outlined, Color top, Color bottom,
                   std::vector<Drawn>& letters) const {
    const float size = layout_.FontSize();
    const float capHeight = size * Font::CapHeight();
    // The outline is passed as a share of the font size, 4 at 40 being 0.1, so that it shrinks
    // along with letters that the layout made smaller.
    const Glyphs::Size raster =
        Glyphs::SizeFor(size * painter.PixelsPerUnit(), outlined ? style.outlineWidth / style.fontSize : 0);
    // Shades by height above the baseline: the bottom colour at 0 and below, the top colour from
    // the height of a capital upwards, and an even mix halfway.
    const auto shadeAt = [&](float height) { return Mix(bottom, top, std::clamp(height / capHeight, 0.f, 1.f)); };
    for (const auto& [code, pen] : layout_.Letters()) {
        const Glyph& glyph = painter.GetGlyphs().Get(code, raster);
        if (glyph.box.IsEmpty()) continue;
        // Glyph boxes are in shares of the font size, so one raster serves whatever size the
        // layout chose.
        const Rect box{glyph.box.min * size, glyph.box.max * size};
        letters.push_back(
            {&glyph, {origin + pen + box.min, origin + pen + box.max}, shadeAt(box.max.y), shadeAt(box.min.y)});
    }
}

// The scale is the window distance between two points one unit apart on both axes, so it is
// negative on an axis that the window counts the other way.
Text::Look Text::LookIn(const Painter& painter, const Rect& rect, Vec2 fraction) const {
    return {.style = style,
            .color = color,
            .bottom = bottomColor.value_or(color),
            .outline = outline,
            .shadow = shadow,
            .alpha = painter.alpha,
            .brightness = painter.brightness,
            .size = rect.Size(),
            .scale = painter.ToWindow(rect.min + Vec2(1)) - painter.ToWindow(rect.min),
            .fraction = fraction};
}

bool Text::DrawAtRest(Painter& painter, const Rect& rect) {
    // The picture is an upright rectangle whose letters were already laid over each other by
    // normal blending, so it cannot stand in for them under a rotation or another blend mode.
    if (!painter.IsUpright() || painter.blend != Blend::Normal) return false;
    const Vec2 corner = painter.ToWindow(rect.min);
    const Vec2 whole = glm::floor(corner);
    const Look look = LookIn(painter, rect, corner - whole);
    Glyphs& glyphs = painter.GetGlyphs();
    // Each change starts the wait again and drops the old picture. restingLook_ is empty at first,
    // so the first draw comes here as well.
    if (look != restingLook_ || text_ != restingText_) {
        restingLook_ = look;
        restingText_ = text_;
        restingSince_ = glyphs.Clock().Now();
        picture_.reset();
    }
    // The glyph store may have let the picture go. restingSince_ stays, so a new one need not wait
    // again.
    if (picture_ && !glyphs.Holds(picture_->made)) picture_.reset();
    if (!picture_) {
        const bool atRest = glyphs.Still() || glyphs.Clock().Since(restingSince_) >= kRestSeconds;
        // picture_ stays empty here, so the next draw asks again; until then Draw falls back to
        // single letters.
        if (!atRest || !glyphs.MayMakePicture()) return false;
        picture_ = Make(painter, rect, corner);
    }
    if (!picture_->made.region.texture) return false;

    // The picture holds the text's opacity and light already.
    const auto toNode = [&](Vec2 pixel) { return rect.min + (whole + pixel - corner) / look.scale; };
    // Undoes the window transform, so the picture lands on whole pixels. With a corner at 10.25
    // and a scale of 2, pixel 3 lies (10 + 3 - 10.25) / 2 = 1.375 units from rect.min.
    const Vec2 one = toNode(picture_->pixels.min);
    const Vec2 other = toNode(picture_->pixels.max);
    // The painter is shared with whatever is drawn next, so both values are put back below.
    const float alpha = std::exchange(painter.alpha, 1.f);
    const float brightness = std::exchange(painter.brightness, 1.f);
    painter.DrawRegion(picture_->made.region, {glm::min(one, other), glm::max(one, other)}, kWhite, kWhite);
    painter.alpha = alpha;
    painter.brightness = brightness;
    return true;
}

// Works in window pixels counted from the whole pixel of the node's corner, so the result can be
// reused after a move by whole pixels. Asks for outlines outright, since only outlined texts come
// here.
Text::Picture Text::Make(Painter& painter, const Rect& rect, Vec2 corner) const {
    const std::vector<Drawn> letters = Letters(painter, rect, true);
    const Vec2 whole = glm::floor(corner);
    std::vector<PlacedLetter> placed;
    placed.reserve(letters.size());
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // As a vertex carries them: premultiplied, in whole steps of 255.
    const auto carried = [&](Color shade) {
        // A channel of 0.5 becomes 128 / 255, so that the picture matches letters drawn one by
        // one.
        const auto step = [](float channel) { return std::round(std::clamp(channel, 0.f, 1.f) * 255) / 255; };
        const float opacity = std::min(shade.a * painter.alpha, 1.f);
        const float light = opacity * painter.brightness;
        return Color{step(shade.r * light), step(shade.g * light), step(shade.b * light), step(opacity)};
    };
    for (const Drawn& letter : letters) {
        const Vec2 one = painter.ToWindow(letter.box.min) - whole;
        const Vec2 other = painter.ToWindow(letter.box.max) - whole;
        const Rect pixels{glm::min(one, other), glm::max(one, other)};
        low = glm::min(low, pixels.min);
        high = glm::max(high, pixels.max);
        placed.push_back({&letter.glyph->ink, pixels, carried(letter.top), carried(letter.bottom)});
    }
    // Rounds outwards, so 1.3 to 8.2 becomes 1 to 9 and no edge is cut. Without letters, low and
    // high still hold their extreme start values and must not be used.
    const Rect bounds = placed.empty() ? Rect{} : Rect{glm::floor(low), glm::ceil(high)};
    for (PlacedLetter& letter : placed)
        letter.pixels = {letter.pixels.min - bounds.min, letter.pixels.max - bounds.min};
    // A text of nothing but spaces still gets a picture of one pixel.
    const Vec2 size = glm::max(bounds.Size(), Vec2(1));
    if (std::max(size.x, size.y) > Glyphs::kLargestPicture) return {painter.GetGlyphs().NoPicture(), {}};
    const Bitmap picture = ComposeLetters(placed, static_cast<int>(size.x), static_cast<int>(size.y));
    return {painter.GetGlyphs().AddPicture(picture), Rect::FromSize(bounds.min, size)};
}

}  // namespace engine
