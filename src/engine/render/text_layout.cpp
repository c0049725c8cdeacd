/*
 * Breaks text into lines, finds a font size that fits the box and places each letter on its
 * baseline, with y growing upwards. Widths are summed in em and multiplied by the size only at the
 * end, so one measurement serves any size. `Update` keeps the result until its text, style or box
 * changes; `Measure` breaks lines the same way but stores nothing.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestSize = 4;

using Lines = std::vector<std::u32string_view>;

float WidthInEm(std::u32string_view line) {
    float width = 0;
    for (const char32_t code : line) width += Font::Advance(code);
    return width;
}

/// How much of `text` goes on one line: whole words if possible. Chinese may break anywhere.
std::size_t LineLength(std::u32string_view text, float limitInEm) {
    constexpr char32_t kFirstIdeograph = 0x4E00;
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return i;
        // The break comes before this character. At index 0 it counts as none, since the line
        // would be empty.
        if (text[i] == ' ' || (text[i] >= kFirstIdeograph && text[i] < 0xFF00)) lastBreak = i;
        width += Font::Advance(text[i]);
        // With a limit of 3 and advances of 1, "ab cd" overflows at 'c' and breaks at 2, giving
        // "ab". A first character is taken even when too wide, or `BreakLines` would never end.
        if (width > limitInEm && i > 0) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

Lines BreakLines(std::u32string_view text, float limitInEm) {
    Lines lines;
    // Runs at least once, so empty text gives one empty line and `ExtentInEm` can subtract one
    // from the count. The lines are views, so `text` must outlive them.
    do {
        lines.push_back(text.substr(0, LineLength(text, limitInEm)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(U' ') || text.starts_with(U'\n')) text.remove_prefix(1);
    } while (!text.empty());
    return lines;
}

Vec2 ExtentInEm(const Lines& lines, const TextStyle& style) {
    float width = 0;
    for (const auto line : lines) width = std::max(width, WidthInEm(line));
    // Three lines at a line height of 1.2 are 1 + 2 * 1.2 = 3.4 em high.
    return {width, 1 + static_cast<float>(lines.size() - 1) * style.lineHeight};
}

/// The box without the outline. A side of no length sets no limit.
Vec2 RoomIn(Vec2 box, const TextStyle& style) {
    return {box.x > 0 ? std::max(box.x - 2 * style.outlineWidth, 1.f) : kUnlimited, box.y > 0 ? box.y : kUnlimited};
}

// Without wrapping the lines are the same at any size, so one pass is enough: 20 em in a room of
// 400 gives at most 20. With wrapping, a smaller size breaks differently, so sizes are tried in
// steps of 5% until one fits or falls below `kSmallestSize`.
std::pair<Lines, float> Fit(std::u32string_view text, const TextStyle& style, Vec2 room) {
    for (float size = style.fontSize;; size *= 0.95f) {
        Lines lines = BreakLines(text, style.wrap ? room.x / size : kUnlimited);
        // The lower bound keeps empty text from dividing by zero.
        const Vec2 largest = room / glm::max(ExtentInEm(lines, style), Vec2(1e-3f));
        const float fitting = std::min({size, largest.x, largest.y});
        if (fitting == size || !style.wrap || size < kSmallestSize) return {std::move(lines), fitting};
    }
}

/// As much of the start of `line` as fits `limitInEm` with an ellipsis after it.
std::u32string CutShort(std::u32string_view line, float limitInEm) {
    constexpr char32_t kEllipsis = U'\u2026';
    float width = Font::Advance(kEllipsis);
    std::size_t length = 0;
    while (length < line.size() && width + Font::Advance(line[length]) <= limitInEm) {
        width += Font::Advance(line[length++]);
    }
    while (length > 0 && line[length - 1] == ' ') --length;
    return std::u32string(line.substr(0, length)) + kEllipsis;
}

}  // namespace

void TextLayout::Update(const std::string& text, const TextStyle& style, Vec2 box) {
    if (box == box_ && style == style_ && text == text_) return;
    text_ = text;
    style_ = style;
    box_ = box;

    const std::u32string decoded = DecodeUtf8(text);
    const Vec2 room = RoomIn(box, style);
    auto [lines, size] = Fit(decoded, style, room);
    std::vector<std::u32string> cutLines;
    if (size < style.minFontSize && !style.wrap) {
        size = style.minFontSize;
        // Growing would move the strings, and short ones hold their characters inside themselves,
        // so earlier views would dangle.
        cutLines.reserve(lines.size());  // The lines view into it.
        for (auto& line : lines) {
            if (WidthInEm(line) * size > room.x) line = cutLines.emplace_back(CutShort(line, room.x / size));
        }
    }
    fontSize_ = size;
    letters_.clear();

    // In a box 100 high, one centred line of size 20 with a cap height of 0.7 gets its baseline at
    // 40 + 20 - 17 = 43, so capitals span 43 to 57, around the middle.
    const float height = ExtentInEm(lines, style).y * size;
    // Capitals and digits sit in the middle of their line, which is what captions want.
    float baseline = (box.y - height) * style.alignment.y + height - size * (1 + Font::CapHeight()) / 2;
    for (const auto line : lines) {
        // Negative when the line is wider than the box, so centred text then sticks out equally on
        // both sides.
        const float spare = box.x - 2 * style.outlineWidth - WidthInEm(line) * size;
        end_ = {style.outlineWidth + spare * style.alignment.x, baseline};
        for (const char32_t code : line) {
            // Spaces and control characters move the end along but leave no letter.
            if (code > ' ') letters_.push_back({code, end_});
            end_.x += Font::Advance(code) * size;
        }
        baseline -= size * style.lineHeight;
    }
}

// Measures at the style's full font size, never shrunk. A `width` of zero sets no limit, though
// newlines still break.
Vec2 TextLayout::Measure(const std::string& text, const TextStyle& style, float width) {
    const std::u32string decoded = DecodeUtf8(text);
    const float limit = style.wrap ? RoomIn({width, 0}, style).x / style.fontSize : kUnlimited;
    return glm::ceil(ExtentInEm(BreakLines(decoded, limit), style) * style.fontSize + Vec2(2 * style.outlineWidth, 0));
}

}  // namespace engine
