#include <gtest/gtest.h>

#include "engine/files/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "engine/render/texture_region.h"
#include "engine/render/textures.h"
#include "support/game_test.h"

using namespace engine;

namespace {

Bitmap Filled(int width, int height, Bitmap::Pixel pixel) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, pixel);
    return bitmap;
}

TEST(LargePicture, APartShrinksToTheAverageOfWhatEachPixelCovers) {
    // Columns of 0, 30, 60, ... across, rows alike; shrunk by three, a pixel averages three columns and three rows.
    Bitmap ramp(9, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x)
            ramp.At(x, y) = {static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(40 * y), 7, 255};
    }
    const Bitmap third = ramp.Resized({0, 0, 9, 6}, 3, 2);
    ASSERT_EQ(third.width, 3);
    ASSERT_EQ(third.height, 2);
    EXPECT_EQ(third.At(0, 0), (Bitmap::Pixel{30, 40, 7, 255}));
    EXPECT_EQ(third.At(2, 1), (Bitmap::Pixel{210, 160, 7, 255}));

    // A part by itself, at a size that is not a whole fraction: six rows to four, the first takes all of row 0 and
    // half of row 1, the last half of row 4 and all of row 5.
    const Bitmap part = ramp.Resized({3, 0, 5, 6}, 1, 4);
    ASSERT_EQ(part.width, 1);
    EXPECT_EQ(part.At(0, 0), (Bitmap::Pixel{105, 13, 7, 255}));
    EXPECT_EQ(part.At(0, 3), (Bitmap::Pixel{105, 187, 7, 255}));

    // It never grows: an axis asked to is left as it is.
    const Bitmap same = ramp.Resized({1, 1, 4, 3}, 10, 1);
    EXPECT_EQ(same.width, 3);
    EXPECT_EQ(same.At(2, 0), (Bitmap::Pixel{90, 60, 7, 255}));
}

class LargeFiles : public GameTest {
protected:
    LargeFiles() { StartEngine(); }
};

TEST_F(LargeFiles, ShrunkAsTheyAreReadComeOutAsShrunkWhole) {
    const struct {
        const char* file;
        Bitmap::Area area;
        int width, height;
        /// Where the file ends, when the area goes beyond it.
        Bitmap::Area cut;
    } cases[] = {
        {"GUI/Atlas/Card/p_bac.png", {10, 20, 250, 400}, 70, 90},
        {"GUI/Atlas/GameIslandMainRes/img_side_cove_1.jpg", {0, 0, 1635, 935}, 800, 450},
        {"GUI/Atlas/GameIslandMainRes/img_side_cove_1.jpg", {300, 100, 2000, 1200}, 500, 333, {300, 100, 1635, 935}},
    };
    for (const auto& [file, area, width, height, cut] : cases) {
        SCOPED_TRACE(file);
        const std::optional<Bitmap> whole = Bitmap::Load(AssetFolder() / file);
        const std::optional<Bitmap> shrunk = Bitmap::LoadResized(AssetFolder() / file, area, width, height);
        ASSERT_TRUE(whole && shrunk);
        const Bitmap expected = whole->Resized(cut.right > 0 ? cut : area, width, height);
        ASSERT_EQ(shrunk->width, expected.width);
        ASSERT_EQ(shrunk->height, expected.height);
        EXPECT_EQ(shrunk->pixels, expected.pixels);
    }
    EXPECT_FALSE(Bitmap::LoadResized(AssetFolder() / "GUI/Atlas/none.png", {0, 0, 1, 1}, 1, 1));
}

TEST(LargePicture, SquaresCountThePixelsThatFilteringMixesIn) {
    constexpr int kSide = Coverage::kSquare;
    // Three squares across, two down: clear, opaque, and between them in the second row a half-transparent pixel.
    Bitmap bitmap = Filled(3 * kSide, 2 * kSide, {0, 0, 0, 0});
    for (int y = 0; y < 2 * kSide; ++y) {
        for (int x = kSide; x < 3 * kSide; ++x) bitmap.At(x, y) = {9, 9, 9, 255};
    }
    bitmap.At(2 * kSide + 5, kSide + 5)[3] = 128;
    const Coverage coverage(bitmap);
    ASSERT_EQ(coverage.columns, 3);
    ASSERT_EQ(coverage.rows, 2);
    using enum Coverage::Kind;
    // The first column is clear but for the opaque pixel just past its edge, which filtering reaches.
    EXPECT_EQ(coverage.At(0, 0), Mixed);
    EXPECT_EQ(coverage.At(1, 0), Mixed);
    EXPECT_EQ(coverage.At(2, 0), Opaque);
    EXPECT_EQ(coverage.At(2, 1), Mixed);

    const Coverage clear(Filled(kSide + 3, kSide, {0, 0, 0, 0}));
    EXPECT_EQ(clear.columns, 2);
    EXPECT_EQ(clear.At(1, 0), Clear);
}

TEST(LargePicture, ClearSquaresAreLeftOutAndOpaqueOnesHideWhatIsUnder) {
    constexpr int kSide = Coverage::kSquare;
    // Clear on the left half, opaque on the right, mixed along the bottom row.
    Bitmap bitmap = Filled(4 * kSide, 3 * kSide, {0, 0, 0, 0});
    for (int y = 0; y < 3 * kSide; ++y) {
        for (int x = 2 * kSide - 1; x < 4 * kSide; ++x) bitmap.At(x, y) = {50, 50, 50, 255};
    }
    for (int x = 0; x < 4 * kSide; ++x) bitmap.At(x, 3 * kSide - 3)[3] = 100;
    const Coverage coverage(bitmap);
    SDL_Texture* const texture = reinterpret_cast<SDL_Texture*>(&bitmap);
    const TextureRegion region{.texture = texture, .texels = Vec2(4 * kSide, 3 * kSide), .coverage = &coverage};

    DrawList list;
    list.Clear();
    list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
    Textures textures(nullptr);
    Glyphs glyphs(textures);
    Painter painter(list, textures, glyphs);
    // Drawn at its own size in the window's top left corner.
    const Vec2 origin = list.ToWindow({});
    const Vec2 scale = list.ToWindow({1, 1}) - origin;
    const Vec2 size(4 * kSide, 3 * kSide);
    const Rect rect{Vec2(-origin.x, size.y - origin.y) / scale, Vec2(size.x - origin.x, -origin.y) / scale};
    painter.DrawRegion(region, rect, Color{1, 1, 1, 1}, Color{1, 1, 1, 1});

    // Every pixel of the window that the picture covers but for the clear squares is covered once.
    std::vector<int> covered(static_cast<std::size_t>(size.x * size.y), 0);
    const auto& vertices = list.Vertices();
    for (std::size_t i = 0; i + 5 < vertices.size(); i += 6) {
        const SDL_FPoint a = vertices[i].position;
        const SDL_FPoint c = vertices[i + 2].position;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const bool inside = std::min(a.x, c.x) < x + 0.5f && x + 0.5f < std::max(a.x, c.x) &&
                                    std::min(a.y, c.y) < y + 0.5f && y + 0.5f < std::max(a.y, c.y);
                covered[static_cast<std::size_t>(y * size.x + x)] += inside;
            }
        }
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool clear = coverage.At(x / kSide, y / kSide) == Coverage::Kind::Clear;
            ASSERT_EQ(covered[static_cast<std::size_t>(y * size.x + x)], clear ? 0 : 1) << x << ' ' << y;
        }
    }
}

}  // namespace
