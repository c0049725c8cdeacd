#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "support/painting_test.h"

using namespace engine;

namespace {

TEST(Unfiltered, ARunDrawnPixelForPixelGetsACallOfItsOwnOnlyWhenItIsLargeEnough) {
    const auto square = [](DrawList& list, float side, bool pixelForPixel) {
        std::vector<SDL_Vertex>& out = list.TrianglesFor(nullptr, true, pixelForPixel);
        const SDL_Vertex quad[] = {
            {{0, 0}, {}, {0, 0}}, {{side, 0}, {}, {1, 0}}, {{side, side}, {}, {1, 1}}, {{0, side}, {}, {0, 1}}};
        for (const int i : {0, 1, 2, 2, 3, 0}) out.push_back(quad[i]);
    };
    const struct {
        float side;
        bool between;  ///< Filtered runs of the same texture before and after it.
        std::vector<bool> calls;
    } cases[] = {
        {10, true, {false}},
        {400, true, {false, true, false}},
        // With nothing to join, it is drawn unfiltered all the same.
        {10, false, {true}},
    };
    for (const auto& [side, between, calls] : cases) {
        DrawList list;
        list.Clear();
        list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
        if (between) square(list, 20, false);
        square(list, side, true);
        if (between) square(list, 20, false);
        list.JoinSmallCalls();
        ASSERT_EQ(list.Calls(), calls.size()) << side;
        for (std::size_t call = 0; call < calls.size(); ++call) EXPECT_EQ(list.Unfiltered(call), calls[call]) << side;
    }
}

class PixelForPixel : public PaintingTest {
protected:
    /// Whether the card, drawn at its own size about `centre` in window pixels, is drawn unfiltered.
    bool Unfiltered(Vec2 centre, float degrees, float scale = 1) {
        DrawList list;
        list.Clear();
        list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
        textures.BeginFrame(list.PixelsPerUnit(), true);
        Painter painter(list, textures, glyphs);
        const Vec2 origin = list.ToWindow({});
        const Vec2 perUnit = list.ToWindow({1, 1}) - origin;
        painter.transform = Transform::From((centre - origin) / perUnit, degrees, Vec2(scale));
        painter.DrawSprite(face, Rect::Around({}, face->size), kWhite);
        textures.EndFrame(false);
        EXPECT_EQ(list.Calls(), 1u);
        return list.Calls() == 1 && list.Unfiltered(0);
    }
};

TEST_F(PixelForPixel, APictureIsDrawnUnfilteredWhereEachPixelTakesOneTexel) {
    // The card's sides are an even number of pixels, so that its corners lie where its centre does.
    ASSERT_EQ(glm::mod(face->size, 2.f), Vec2());
    const struct {
        Vec2 centre;
        float degrees, scale;
        bool unfiltered;
    } cases[] = {
        {{300, 200}, 0, 1, true},     {{300.5f, 200}, 0, 1, false}, {{300, 200}, 90, 1, true},
        {{300, 200}, 360, 1, true},   {{300, 200}, -270, 1, true},  {{300, 200}, 45, 1, false},
        {{300, 200}, 0, 1.5f, false},
    };
    for (const auto& [centre, degrees, scale, unfiltered] : cases) {
        EXPECT_EQ(Unfiltered(centre, degrees, scale), unfiltered) << centre.x << ' ' << degrees << ' ' << scale;
    }
}

}  // namespace
