#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/letter_picture.h"
#include "engine/render/painter.h"
#include "engine/scene/drawing_order.h"
#include "engine/widgets/text.h"
#include "support/painting_test.h"

using namespace engine;

namespace {

Ink InkOf(int width, int height, std::vector<std::uint8_t> coverage) {
    return {.width = width, .height = height, .coverage = std::move(coverage)};
}

TEST(LetterPicture, LettersAreDrawnAsTheRendererDrawsThemOverOneAnother) {
    const Ink solid = InkOf(2, 2, {255, 255, 255, 255});
    const Ink ramp = InkOf(2, 1, {0, 200});
    const Color red{1, 0, 0, 1};
    const Color halfBlue{0, 0, 0.5f, 0.5f};
    const struct {
        std::vector<PlacedLetter> letters;
        int x, y;
        Bitmap::Pixel pixel;
    } cases[] = {
        // Pixel for pixel, its ink as it is.
        {{{&ramp, {{0, 0}, {2, 1}}, kWhite, kWhite}}, 1, 0, {200, 200, 200, 200}},
        {{{&ramp, {{0, 0}, {2, 1}}, kWhite, kWhite}}, 0, 0, {0, 0, 0, 0}},
        // Enlarged twice, a pixel lies a quarter of the way between two texels.
        {{{&ramp, {{0, 0}, {4, 1}}, kWhite, kWhite}}, 1, 0, {50, 50, 50, 50}},
        {{{&ramp, {{0, 0}, {4, 1}}, kWhite, kWhite}}, 2, 0, {150, 150, 150, 150}},
        // Half a pixel along, between the two.
        {{{&ramp, {{0.5f, 0}, {2.5f, 1}}, kWhite, kWhite}}, 1, 0, {100, 100, 100, 100}},
        // Shaded from the top row to the bottom one.
        {{{&solid, {{0, 0}, {2, 2}}, red, halfBlue}}, 0, 0, {191, 0, 32, 223}},
        {{{&solid, {{0, 0}, {2, 2}}, red, halfBlue}}, 0, 1, {64, 0, 96, 159}},
        // The later letter over the earlier: a half-clear blue over red.
        {{{&solid, {{0, 0}, {2, 2}}, red, red}, {&solid, {{1, 0}, {3, 2}}, halfBlue, halfBlue}},
         1,
         0,
         {128, 0, 128, 255}},
        {{{&solid, {{0, 0}, {2, 2}}, red, red}, {&solid, {{1, 0}, {3, 2}}, halfBlue, halfBlue}},
         2,
         1,
         {0, 0, 128, 128}},
    };
    for (const auto& [letters, x, y, pixel] : cases) {
        const Bitmap picture = ComposeLetters(letters, 4, 2);
        EXPECT_EQ(picture.At(x, y), pixel) << x << ' ' << y << ' ' << letters.size();
    }
}

TEST(LetterPicture, OnePictureOverTheWindowGivesThePixelsOfItsLettersDrawnApart) {
    // A window's opaque pixels, then an outline and a letter enlarged and shrunk, half a pixel out.
    std::vector<std::uint8_t> window(16 * 8, 255);
    std::vector<std::uint8_t> outline(7 * 5);
    std::vector<std::uint8_t> letter(5 * 3);
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] = static_cast<std::uint8_t>(i * 37 % 256);
    for (std::size_t i = 0; i < letter.size(); ++i) letter[i] = static_cast<std::uint8_t>(i * 91 % 256);
    const Ink back = InkOf(16, 8, window);
    const Ink rim = InkOf(7, 5, outline);
    const Ink ink = InkOf(5, 3, letter);
    const std::vector<PlacedLetter> letters{
        {&rim, {{1.5f, 0.5f}, {12.2f, 7.5f}}, Color{0.1f, 0.05f, 0, 0.8f}, Color{0.1f, 0.05f, 0, 0.8f}},
        {&ink, {{3.5f, 1.5f}, {9.9f, 6.5f}}, Color{1, 0.9f, 0.2f, 1}, Color{0.4f, 0.3f, 0.1f, 0.6f}},
    };
    std::vector<PlacedLetter> apart{{&back, {{0, 0}, {16, 8}}, Color{0.2f, 0.4f, 0.6f, 1}, Color{0.2f, 0.4f, 0.6f, 1}}};
    apart.insert(apart.end(), letters.begin(), letters.end());
    const Bitmap drawnApart = ComposeLetters(apart, 16, 8);

    // The picture as the renderer then draws it, pixel for pixel, over the same window.
    const Bitmap picture = ComposeLetters(letters, 16, 8);
    const Bitmap under = ComposeLetters({&apart.front(), 1}, 16, 8);
    int most = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Bitmap::Pixel& over = picture.At(x, y);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int drawn = over[channel] + (under.At(x, y)[channel] * (255 - over[3]) + 127) / 255;
                most = std::max(most, std::abs(drawn - drawnApart.At(x, y)[channel]));
            }
        }
    }
    // Within the rounding of the bytes of the picture and of the window.
    EXPECT_LE(most, 2);
}

/// How a frame shows an outlined text.
struct Shown {
    std::string text = "128";
    float scale = 1;
    Vec2 at{};
    float alpha = 1;
    bool outlined = true;
    bool still = false;
};

class TextPictures : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        node = &Node::Create("label");
        node->SetSize({120, 50});
        text = &node->Add<Text>();
        text->style.fontSize = 36;
    }
    void TearDown() override { node->Destroy(); }

    /// The rectangles that a frame draws of the text, a frame of `seconds` after the one before.
    std::size_t Rectangles(const Shown& look, float seconds = 0.1f) {
        Time::Advance(seconds);
        DrawList list;
        list.Clear();
        list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
        textures.BeginFrame(1, look.still);
        glyphs.BeginFrame(look.still);
        Painter painter(list, textures, glyphs);
        text->SetText(look.text);
        text->outline = look.outlined ? kBlack : kClear;
        text->style.outlineWidth = look.outlined ? 4 : 0;
        const std::vector<PlacedNode> nodes{{.node = node,
                                             .rect = Rect::Around({}, node->Size()),
                                             .toWorld = Transform::From(look.at, 0, Vec2(look.scale)),
                                             .clip = list.Clip(),
                                             .alpha = look.alpha}};
        DrawNodes(nodes, painter);
        textures.EndFrame(false);
        return list.VertexCount() / 6;
    }

    Node* node = nullptr;
    Text* text = nullptr;
};

TEST_F(TextPictures, AnOutlinedTextThatKeepsItsLookIsDrawnAsOnePictureAndLetterByLetterWhileItChanges) {
    constexpr std::size_t kLetters = 6;  // three letters, each with its outline
    const struct {
        Shown look;
        float seconds;
        std::size_t rectangles;
    } frames[] = {
        {{}, 0.1f, kLetters},
        {{}, 0.5f, kLetters},
        {{}, 1, 1},
        {{}, 0.1f, 1},
        // Moved by whole pixels, it is the same picture.
        {{.at = {7, -3}}, 0.1f, 1},
        // A new string, a new size, half a pixel along or a fade: letters again, until it rests.
        {{.text = "129"}, 0.1f, kLetters},
        {{.text = "129"}, 1.3f, 1},
        {{.text = "129", .scale = 1.1f}, 0.1f, kLetters},
        {{.text = "129", .scale = 1.1f}, 1.3f, 1},
        {{.text = "129", .at = {0.5f, 0}}, 0.1f, kLetters},
        {{.text = "129", .alpha = 0.5f}, 0.1f, kLetters},
        {{.text = "129", .alpha = 0.5f}, 1.3f, 1},
        // A still frame has no steps to wait for.
        {{.text = "130", .still = true}, 0.1f, 1},
        // Too large to be worth its room.
        {{.text = "12345678", .scale = 10}, 0.1f, 16},
        {{.text = "12345678", .scale = 10}, 1.3f, 16},
        // Without an outline, the letters are drawn once each.
        {{.text = "130", .outlined = false}, 2, 3},
    };
    int frame = 0;
    for (const auto& [look, seconds, rectangles] : frames) {
        EXPECT_EQ(Rectangles(look, seconds), rectangles) << "frame " << frame << ' ' << look.text;
        ++frame;
    }
}

TEST_F(TextPictures, TextsComeToRestOneAFrame) {
    Node& other = Node::Create("other");
    other.SetSize({120, 50});
    Text& second = other.Add<Text>();
    second.style = text->style;
    second.outline = kBlack;
    second.style.outlineWidth = 4;
    second.SetText("77");
    const auto drawBoth = [&](float seconds) {
        Time::Advance(seconds);
        DrawList list;
        list.Clear();
        list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
        textures.BeginFrame(1, false);
        glyphs.BeginFrame(false);
        Painter painter(list, textures, glyphs);
        const Rect rect = Rect::Around({}, node->Size());
        DrawNodes(std::vector<PlacedNode>{{.node = node, .rect = rect, .clip = list.Clip()},
                                          {.node = &other, .rect = rect, .clip = list.Clip()}},
                  painter);
        return list.VertexCount() / 6;
    };
    text->SetText("128");
    text->outline = kBlack;
    text->style.outlineWidth = 4;
    EXPECT_EQ(drawBoth(0.1f), 6u + 4u);
    EXPECT_EQ(drawBoth(1.3f), 1u + 4u);
    EXPECT_EQ(drawBoth(0.1f), 1u + 1u);
    other.Destroy();
}

}  // namespace
