#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct TextStyle {
    float fontSize = 40;
    /// Fractions of the free room: (0, 1) is top left.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = false;
    float lineHeight = 1.15f;
    float outlineWidth = 0;
    /// A line that would shrink below this size keeps it, and is cut short with an ellipsis. Wrapped text is not cut.
    float minFontSize = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Letters placed in a box, at the largest size up to the style's at which they fit, but not below its least.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< on the baseline, from the box's bottom left
    };

    /// Does nothing when nothing has changed.
    void Update(const std::string& text, const TextStyle& style, Vec2 box);
    static Vec2 Measure(const std::string& text, const TextStyle& style, float width);

    const std::vector<Letter>& Letters() const { return letters_; }
    float FontSize() const { return fontSize_; }
    /// Where a further letter would go.
    Vec2 End() const { return end_; }

private:
    std::string text_;
    TextStyle style_;
    Vec2 box_{-1, -1};
    std::vector<Letter> letters_;
    float fontSize_ = 0;
    Vec2 end_{};
};

}  // namespace engine
