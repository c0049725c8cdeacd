#include "engine/render/textures.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/video/video_stream.h"

using namespace engine;

namespace {

class TexturesOnSoftware : public testing::Test {
protected:
    SdlPointer<SDL_Surface> surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlPointer<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    Textures textures_{renderer_.get()};
};

VideoFrame BlankFrame(int width, int height, std::int64_t number) {
    VideoFrame frame{.width = width, .height = height, .number = number};
    frame.planes[0] = {std::vector<std::uint8_t>(width * height), width};
    for (int plane : {1, 2}) frame.planes[plane] = {std::vector<std::uint8_t>(width * height / 4), width / 2};
    return frame;
}

TEST_F(TexturesOnSoftware, ATextureGivenUpServesTheNextOfItsSizeOnceNoListDrawsIt) {
    textures_.BeginFrame(1, false);
    SDL_Texture* wide = textures_.OfVideo(BlankFrame(64, 32, 1)).texture;
    SDL_Texture* square = textures_.OfVideo(BlankFrame(32, 32, 2)).texture;
    // The list shown still draws the wide one.
    EXPECT_NE(textures_.OfVideo(BlankFrame(64, 32, 3)).texture, wide);

    textures_.ReleaseRetired();
    EXPECT_EQ(textures_.OfVideo(BlankFrame(32, 32, 4)).texture, square);
    EXPECT_EQ(textures_.OfVideo(BlankFrame(64, 32, 5)).texture, wide);
}

TEST_F(TexturesOnSoftware, ThePageMadeAheadCountsOnlyOnceTheAtlasTakesIt) {
    // As wide as a page with its border, and more than half as high, so that each takes a page of its own.
    const Bitmap tall(2046, 1100);
    std::vector<SDL_Texture*> pages;
    for (int page = 0; page < 5; ++page) {
        // A quiet frame, which makes the next page ahead.
        ASSERT_FALSE(textures_.BeginFrame(1, false)) << page;
        textures_.EndFrame();
        ASSERT_FALSE(textures_.BeginFrame(1, false)) << page;
        pages.push_back(textures_.AddToAtlas(tall).texture);
        textures_.EndFrame();
    }
    ASSERT_EQ(std::set(pages.begin(), pages.end()).size(), 5u);

    const int generation = textures_.AtlasGeneration();
    EXPECT_TRUE(textures_.BeginFrame(1, false));
    EXPECT_EQ(textures_.AtlasGeneration(), generation + 1);
    // The list shown draws the emptied pages until they are released.
    for (int page = 0; page < 2; ++page) EXPECT_EQ(std::ranges::count(pages, textures_.AddToAtlas(tall).texture), 0);
}

}  // namespace
