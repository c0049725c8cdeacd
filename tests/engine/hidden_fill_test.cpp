/*
 * Checks how drawing is saved where later opaque rectangles cover earlier ones. A bitmap finds its
 * opaque middle, the part that can hide what is under it. Draw lists are then filled with
 * rectangles, each marked with the area it hides, and DropHidden cuts the earlier ones. Counting
 * how often each pixel centre is covered shows holes and double drawing alike.
 */
#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

using namespace engine;

namespace {

/// Opaque, with its corners cut away as a card's are.
Bitmap Card(int width, int height, int corner) {
    Bitmap card(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A pixel is cut when it is near a side both across and down: with a corner of 5, (4,
            // 4) is clear but (4, 5) is opaque.
            const bool cut = std::min(x, width - 1 - x) < corner && std::min(y, height - 1 - y) < corner;
            card.At(x, y) = cut ? Bitmap::Pixel{0, 0, 0, 0} : Bitmap::Pixel{200, 10, 10, 255};
        }
    }
    return card;
}

TEST(HiddenFill, TheOpaqueMiddleKeepsItsFilteringInsideTheOpaquePixels) {
    const Bitmap card = Card(40, 60, 5);
    const Bitmap::Area middle = card.FindOpaqueMiddle();
    ASSERT_LT(middle.left, middle.right);
    ASSERT_LT(middle.top, middle.bottom);
    // More than half of the 2400 pixels are asked for, so a tiny area cannot pass.
    EXPECT_GT((middle.right - middle.left) * (middle.bottom - middle.top), 40 * 60 / 2);
    // Filtering at the edge of the middle mixes in the next pixel, so the ring around it must be
    // opaque too. `right` and `bottom` are exclusive, so <= reaches one pixel beyond.
    for (int y = middle.top - 1; y <= middle.bottom; ++y) {
        for (int x = middle.left - 1; x <= middle.right; ++x) ASSERT_EQ(card.At(x, y)[3], 255) << x << ' ' << y;
    }

    Bitmap ring = card;
    // A single pixel of alpha 254 at the centre is enough to leave no area at all.
    ring.At(20, 30)[3] = 254;
    const Bitmap::Area none = ring.FindOpaqueMiddle();
    EXPECT_FALSE(none.left < none.right && none.top < none.bottom);
}

// One rectangle to draw, with a colour for its upper and its lower corners. `hides` is the part
// that covers whatever was drawn before; left empty, it hides nothing.
struct Placed {
    Rect rect;
    SDL_Color top;
    SDL_Color bottom;
    Rect hides;
};

// SDL_Color is a plain C struct without an == of its own.
bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// How often the triangles of one colour, all three corners, cover each pixel centre of a square of `side` pixels.
std::vector<int> TimesCovered(const std::vector<SDL_Vertex>& vertices, SDL_Color colour, int side = 100) {
    std::vector<int> covered(static_cast<std::size_t>(side) * side, 0);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        if (!Same(vertices[i].color, colour) || !Same(vertices[i + 1].color, colour) ||
            !Same(vertices[i + 2].color, colour))
            continue;
        const SDL_FPoint a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        // The sign tells on which side of the edge the point lies. Inside a triangle all three
        // signs agree, and taking either sign makes the winding irrelevant.
        const auto edge = [](SDL_FPoint from, SDL_FPoint to, float x, float y) {
            return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
        };
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Just off the centre, so that no centre lies on a diagonal shared by two triangles.
                const float px = x + 0.501f, py = y + 0.5023f;
                const float e0 = edge(a, b, px, py), e1 = edge(b, c, px, py), e2 = edge(c, a, px, py);
                if ((e0 > 0 && e1 > 0 && e2 > 0) || (e0 < 0 && e1 < 0 && e2 < 0)) ++covered[y * side + x];
            }
        }
    }
    return covered;
}

TEST(HiddenFill, WhatLaterOpaqueRectanglesHideIsLeftOutAndTheRestDrawnOnce) {
    constexpr SDL_Color kGrey{90, 90, 90, 128};
    constexpr SDL_Color kBlue{0, 0, 200, 200};
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    // Its corners are white above and grey below, so no triangle of it has one colour and neither
    // count includes it.
    const Placed gradient{{{0, 0}, {100, 100}}, kWhite, kGrey, {}};
    const Placed shadow{{{10.5f, 10.5f}, {70.5f, 90.5f}}, kGrey, kGrey, {}};
    const Placed under{{{30, 30}, {50, 50}}, kBlue, kBlue, {}};
    // It hides less than it covers, 18 to 63 across out of 15.2 to 65.8, so the shadow must stay
    // under its rim.
    const Placed card{{{15.2f, 15.2f}, {65.8f, 85.8f}}, kWhite, kWhite, {{18, 18}, {63, 83}}};

    DrawList list;
    list.Clear();
    // The clip is far larger than the scene, so that it cuts nothing itself.
    list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
    // The order is that of drawing, from back to front, and a rectangle can hide only what came
    // before it.
    for (const Placed& placed : {gradient, shadow, under, card}) {
        std::vector<SDL_Vertex>& out = list.TrianglesFor(nullptr, true);
        const Rect& r = placed.rect;
        const auto corner = [&](float x, float y) {
            const Vec2 uv = (Vec2(x, y) - r.min) / r.Size();
            return SDL_Vertex{{x, y}, y == r.min.y ? placed.top : placed.bottom, {uv.x, uv.y}};
        };
        const SDL_Vertex quad[] = {corner(r.min.x, r.min.y), corner(r.max.x, r.min.y), corner(r.max.x, r.max.y),
                                   corner(r.min.x, r.max.y)};
        // Two triangles share the diagonal from corner 0 to corner 2. The six vertices go in
        // before the rectangle is marked.
        for (const int i : {0, 1, 2, 2, 3, 0}) out.push_back(quad[i]);
        list.MarkRectangle(placed.hides);
    }
    // DropHidden changes the list itself, so the counts to compare with are taken first.
    const std::vector<int> shadowBefore = TimesCovered(list.Vertices(), kGrey);
    const std::vector<int> cardBefore = TimesCovered(list.Vertices(), kWhite);
    list.DropHidden();

    // The card and the gradient, whose colours would change where it was cut, stay whole.
    EXPECT_EQ(TimesCovered(list.Vertices(), kWhite), cardBefore);
    // The blue rectangle lies wholly within the area that the card hides, so none of the 100 * 100
    // pixels may show it.
    EXPECT_EQ(std::ranges::count(TimesCovered(list.Vertices(), kBlue), 0), 100 * 100);
    const std::vector<int> shadowAfter = TimesCovered(list.Vertices(), kGrey);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Pixel (20, 20) of the shadow is hidden and must drop to 0, while (12, 12) lies
            // outside the hidden area and keeps its 1.
            const bool hidden = card.hides.Contains({x + 0.5f, y + 0.5f});
            ASSERT_EQ(shadowAfter[y * 100 + x], hidden ? 0 : shadowBefore[y * 100 + x]) << x << ' ' << y;
        }
    }
    // The first six vertices are the gradient's. Its lower corners are grey too, but their texture
    // coordinates belong to another rectangle.
    for (std::size_t i = 6; i < list.Vertices().size(); ++i) {
        const SDL_Vertex& vertex = list.Vertices()[i];
        if (!Same(vertex.color, kGrey)) continue;
        // New corners must take their texture coordinates from where they lie: at x = 18 that is
        // (18 - 10.5) / 60 = 0.125.
        const Vec2 uv = (Vec2(vertex.position.x, vertex.position.y) - shadow.rect.min) / shadow.rect.Size();
        EXPECT_NEAR(vertex.tex_coord.x, uv.x, 1e-5f);
        EXPECT_NEAR(vertex.tex_coord.y, uv.y, 1e-5f);
    }
}

TEST(HiddenFill, ABackdropIsCutAroundEachLargePartThatIsHidden) {
    constexpr SDL_Color kSea{20, 60, 200, 255};
    constexpr SDL_Color kLand{90, 200, 40, 255};
    constexpr int kSide = 400;
    // The three lands do not touch each other, so the sea needs three separate holes.
    const Rect lands[] = {{{20, 20}, {160, 160}}, {{200, 40}, {340, 180}}, {{60, 220}, {380, 380}}};

    DrawList list;
    list.Clear();
    list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
    const auto add = [&](const Rect& r, SDL_Color colour, const Rect& hides) {
        std::vector<SDL_Vertex>& out = list.TrianglesFor(nullptr, false);
        const SDL_Vertex quad[] = {{{r.min.x, r.min.y}, colour, {0, 0}},
                                   {{r.max.x, r.min.y}, colour, {1, 0}},
                                   {{r.max.x, r.max.y}, colour, {1, 1}},
                                   {{r.min.x, r.max.y}, colour, {0, 1}}};
        for (const int i : {0, 1, 2, 2, 3, 0}) out.push_back(quad[i]);
        list.MarkRectangle(hides);
    };
    // The sea goes in first and hides nothing; each land after it hides its whole rectangle.
    add({{0, 0}, {kSide, kSide}}, kSea, {});
    for (const Rect& land : lands) add(land, kLand, land);
    list.DropHidden();

    // What shows is drawn once; of what is hidden, thin edges that are not worth a cut of their own may be drawn.
    const std::vector<int> sea = TimesCovered(list.Vertices(), kSea, kSide);
    int hidden = 0;
    int hiddenDrawn = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int times = sea[static_cast<std::size_t>(y) * kSide + x];
            const bool under = std::ranges::any_of(lands, [&](const Rect& land) {
                return land.Contains({x + 0.5f, y + 0.5f});
            });
            // Open sea must be covered exactly once. Under a land the comparison holds for 0 and 1
            // but fails for 2 or more.
            ASSERT_EQ(times, under ? std::min(times, 1) : 1) << x << ' ' << y;
            hidden += under;
            hiddenDrawn += under && times > 0;
        }
    }
    // The lands cover 19600 + 19600 + 51200 = 90400 pixels, so fewer than 9040 of them may still
    // be drawn.
    EXPECT_LT(hiddenDrawn, hidden / 10);
}

}  // namespace
