/*
 * Draws one plain rectangle for each red value and compares the byte in its first vertex with
 * std::lround, which takes halves away from zero, so upwards here.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "support/painting_test.h"

using namespace engine;

namespace {

using PainterColour = PaintingTest;

TEST_F(PainterColour, EachChannelRoundsToTheNearestByteAndHalvesRoundUp) {
    // Values outside 0 to 1 must be clamped. The loop then adds each byte, each half between
    // bytes, and the nearest float on either side, where a wrong rounding would show.
    std::vector<float> channels{-0.5f, 0, 1, 1.5f, std::numeric_limits<float>::denorm_min()};
    for (int byte = 0; byte < 256; ++byte) {
        for (const float at : {static_cast<float>(byte), byte + 0.5f}) {
            const float channel = at / 255;
            channels.insert(channels.end(), {channel, std::nextafter(channel, 0.f), std::nextafter(channel, 2.f)});
        }
    }
    DrawList list;
    list.Clear();
    // Wide enough that no rectangle is cut, so each adds exactly six vertices.
    list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
    textures.BeginFrame(list.PixelsPerUnit(), true);
    Painter painter(list, textures, glyphs);
    for (const float channel : channels) {
        const std::size_t first = list.VertexCount();
        painter.DrawSprite(nullptr, Rect::Around({}, {10, 10}), Color{channel, 0, 1, 1});
        ASSERT_EQ(list.VertexCount(), first + 6);
        const SDL_Color drawn = list.Vertices()[first].color;
        EXPECT_EQ(drawn.r, std::lround(std::clamp(channel, 0.f, 1.f) * 255)) << channel;
        EXPECT_EQ(drawn.b, 255);
        EXPECT_EQ(drawn.a, 255);
    }
    textures.EndFrame(false);
}

}  // namespace
