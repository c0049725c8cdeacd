#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/glyphs.h"
#include "engine/render/text_layout.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// UTF-8 text, shown as it stands: there is no markup. It shrinks until it fits its node's rectangle, or down to
/// `style.minFontSize`, where a line that still does not fit is cut short.
class Text : public Graphic {
public:
    void Load(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    void SetNumber(long long number) { text_ = std::to_string(number); }
    /// The room that it needs at full size; a wrapping text keeps its node's width.
    Vec2 PreferredSize() const;
    /// The size of its letters at its node's size, in the node's units.
    float ShownFontSize();

    TextStyle style;
    /// With it, the letters shade from `color` at the top to this.
    std::optional<Color> bottomColor;
    Color outline = kClear;
    float shadow = 0;
    /// Draws a caret after the last letter.
    bool caret = false;

private:
    /// A letter's place in the node's space, as drawn.
    struct Drawn {
        const Glyph* glyph;
        Rect box;
        Color top, bottom;
    };
    /// What an outlined text's pixels depend on, but for its string: while it stays the same, the text is drawn as
    /// one picture. Moved by whole pixels, it stays the same.
    struct Look {
        TextStyle style;
        Color color, bottom, outline;
        float shadow, alpha, brightness;
        Vec2 size;
        /// Window pixels a unit along each axis, and where the node's corner lies within its pixel.
        Vec2 scale, fraction;
        bool operator==(const Look&) const = default;
    };
    /// The text made into one picture, from the window pixel of its node's corner.
    struct Picture {
        Glyphs::Picture made;
        Rect pixels;
    };
    /// A text that keeps its look this long is made into one picture, so that a number that counts seconds never is.
    static constexpr double kRestSeconds = 1.25;

    /// Every outline under every letter, as they are drawn apart.
    std::vector<Drawn> Letters(Painter& painter, const Rect& rect, bool outlined) const;
    void AddPass(Painter& painter, Vec2 origin, bool outlined, Color top, Color bottom,
                 std::vector<Drawn>& letters) const;
    /// `fraction`: where the node's corner lies within its window pixel.
    Look LookIn(const Painter& painter, const Rect& rect, Vec2 fraction) const;
    /// False, drawing nothing, while it has not kept its look long enough or its picture cannot be made.
    bool DrawAtRest(Painter& painter, const Rect& rect);
    Picture Make(Painter& painter, const Rect& rect, Vec2 corner) const;

    std::string text_;
    TextLayout layout_;
    std::string restingText_;
    std::optional<Look> restingLook_;
    FrameClock::Moment restingSince_;
    std::optional<Picture> picture_;
};

}  // namespace engine
