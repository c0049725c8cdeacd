#pragma once

#include <optional>
#include <string>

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
    void DrawPass(Painter& painter, Vec2 origin, bool outlined, Color top, Color bottom) const;

    std::string text_;
    TextLayout layout_;
};

}  // namespace engine
