#include "engine/render/textures.h"

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/foresight.h"
#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/drawing_order.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/video/video_stream.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// Room for what the island's pages decode ahead.
constexpr PictureBudget kPagesBudget{.aheadBytes = 56 << 20};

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
        textures_.EndFrame(true);
        ASSERT_FALSE(textures_.BeginFrame(1, false)) << page;
        pages.push_back(textures_.AddToAtlas(tall).texture);
        textures_.EndFrame(true);
    }
    ASSERT_EQ(std::set(pages.begin(), pages.end()).size(), 5u);

    const int generation = textures_.AtlasGeneration();
    EXPECT_TRUE(textures_.BeginFrame(1, false));
    EXPECT_EQ(textures_.AtlasGeneration(), generation + 1);
    // The list shown draws the emptied pages until they are released.
    for (int page = 0; page < 2; ++page) EXPECT_EQ(std::ranges::count(pages, textures_.AddToAtlas(tall).texture), 0);
}

TEST_F(TexturesOnSoftware, NothingIsMadeAheadWhileNoPageCanOpen) {
    // More than half a page, after which a quiet frame makes the next ahead.
    textures_.BeginFrame(1, false);
    textures_.AddToAtlas(Bitmap(2046, 1100));
    EXPECT_FALSE(textures_.EndFrame(true)) << "a busy frame";
    textures_.BeginFrame(1, false);
    EXPECT_TRUE(textures_.EndFrame(false)) << "as in a level, nothing to do";
    textures_.BeginFrame(1, false);
    EXPECT_FALSE(textures_.EndFrame(true)) << "as on the island, a page made ahead";
}

TEST_F(TexturesOnSoftware, PicturesDecodedAheadTakeThePlaceOfTexturesKeptForReuse) {
    TexturePool pool(renderer_.get(), std::size_t{32} << 20);
    const TexturePool::Size size{.width = 1024, .height = 1024};
    pool.GiveUp(pool.Take(size));
    pool.Release(0);
    EXPECT_FALSE(pool.MakeSpare(size)) << "one is kept";
    pool.GiveUp(pool.Take(size));
    pool.Release(std::size_t{30} << 20);
    EXPECT_TRUE(pool.MakeSpare(size)) << "none is kept";
    // Whenever more is held ahead, not only once a list is released.
    pool.GiveUp(pool.Take(size));
    pool.Release(0);
    pool.Trim(std::size_t{30} << 20);
    EXPECT_TRUE(pool.MakeSpare(size)) << "none is kept";
}

/// Textures of the baked pictures.
class BakedPictures : public GameTest {
protected:
    BakedPictures() { StartEngine(); }

    SdlPointer<SDL_Surface> surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlPointer<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    Textures textures_{renderer_.get(), kPagesBudget};
    Glyphs glyphs_{textures_};
};

using SmallPictures = BakedPictures;

TEST_F(SmallPictures, DrawnLargerThanTheirHalvingAtHandUseItWhileTheFinerOneIsDecoded) {
    const Sprite* sack = Sprite::Find("GUI/Atlas/Common/coin_sack");
    const Sprite* chest = Sprite::Find("GUI/Atlas/Common/chest_open");
    ASSERT_TRUE(sack && chest);
    // At rest each is drawn from its first halving; at twice that, as a page grows, from the picture itself.
    const float rest = sack->density / 2;
    textures_.BeginFrame(rest, true);
    const TextureRegion halved = textures_.OfSprite(*sack, rest);
    ASSERT_NE(halved.texture, nullptr);

    const auto extent = [](const TextureRegion& region) { return region.topRight.x - region.bottomLeft.x; };
    textures_.BeginFrame(rest, false);
    EXPECT_FLOAT_EQ(extent(textures_.OfSprite(*sack, sack->density)), extent(halved));
    EXPECT_EQ(textures_.Pending(), 0) << "the frame need not wait";
    // With no halving at hand, it waits.
    EXPECT_EQ(textures_.OfSprite(*chest, chest->density / 2).texture, nullptr);
    EXPECT_EQ(textures_.Pending(), 1);

    float finer = 0;
    for (int frame = 0; frame < 500 && finer == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        textures_.BeginFrame(rest, false);
        const TextureRegion drawn = textures_.OfSprite(*sack, sack->density);
        if (extent(drawn) != extent(halved)) finer = extent(drawn);
    }
    EXPECT_FLOAT_EQ(finer, 2 * extent(halved));
}

using LargePictures = BakedPictures;

TEST_F(LargePictures, HoldJustThePartShownAtItsSizeAndServeASizeThatIsAnimated) {
    Textures& textures = textures_;
    const Sprite* sea = Sprite::Find("GUI/Atlas/GameBackGround/sea_9");
    ASSERT_NE(sea, nullptr);

    // The middle of a backdrop, as cover mode shows it on a wide window.
    const Rect part{{0.1f, 0.2f}, {0.9f, 0.7f}};
    const Vec2 shown(960, 360);
    textures.BeginFrame(1, true);
    const TextureRegion held = textures.OfSprite(*sea, 1, part, shown);
    ASSERT_NE(held.texture, nullptr);
    EXPECT_NEAR(held.texels.x, shown.x, 2);
    EXPECT_NEAR(held.texels.y, shown.y, 2);
    // The part's corners are the texture's, within a pixel of rounding outward.
    const Vec2 bottomLeft = glm::mix(held.bottomLeft, held.topRight, part.min) * held.texels;
    const Vec2 topRight = glm::mix(held.bottomLeft, held.topRight, part.max) * held.texels;
    EXPECT_NEAR(bottomLeft.x, 0, 1);
    EXPECT_NEAR(bottomLeft.y, held.texels.y, 1);
    EXPECT_NEAR(topRight.x, held.texels.x, 1);
    EXPECT_NEAR(topRight.y, 0, 1);

    // A tenth larger, it is the same texture; half as large again, or another part, it is another.
    EXPECT_EQ(textures.OfSprite(*sea, 1, part, shown * 1.1f).texture, held.texture);
    EXPECT_NE(textures.OfSprite(*sea, 1, part, shown * 1.5f).texture, held.texture);
    EXPECT_NE(textures.OfSprite(*sea, 1, {{0, 0}, {1, 1}}, shown).texture, held.texture);

    // While a part at a new size is decoded, as when the window is resized, one held already serves.
    const Vec2 resized(700, 300);
    textures.BeginFrame(1, false);
    EXPECT_NE(textures.OfSprite(*sea, 1, part, resized).texture, nullptr);
    EXPECT_EQ(textures.Pending(), 0);
    TextureRegion made;
    for (int frame = 0; frame < 500 && std::abs(made.texels.x - resized.x) > 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        textures.BeginFrame(1, false);
        made = textures.OfSprite(*sea, 1, part, resized);
    }
    EXPECT_NEAR(made.texels.x, resized.x, 2);
}

/// Three seas, each less than the window's worth below, two of them more.
class ThreeSeas : public LargePictures {
protected:
    void SetUp() override {
        for (const char* name : {"sea_7", "sea_8", "sea_9"})
            seas_.push_back(Sprite::Find(std::string("GUI/Atlas/GameBackGround/") + name));
        ASSERT_EQ(std::ranges::count(seas_, nullptr), 0);
        Screen::FitToWindow({960, 540});
    }
    void TearDown() override { Screen::FitToWindow(Screen::kDesignSize); }

    /// Whether each was drawn, in order.
    std::vector<bool> Frame() {
        textures_.BeginFrame(1, false);
        std::vector<bool> drawn;
        for (const Sprite* sea : seas_) drawn.push_back(textures_.OfSprite(*sea, 1, {{0, 0}, {1, 1}}, kShown).texture);
        return drawn;
    }

    static constexpr Vec2 kShown{800, 450};
    std::vector<const Sprite*> seas_;
};

TEST_F(ThreeSeas, AFrameFillsItsFirstAndAtMostAWindowsWorthMore) {
    // Frames far apart, so that all are decoded between two of them.
    long before = 0;
    long mostAtOnce = 0;
    for (int frame = 0; frame < 40 && before < 3; ++frame) {
        const long now = std::ranges::count(Frame(), true);
        mostAtOnce = std::max(mostAtOnce, now - before);
        before = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(before, 3);
    EXPECT_EQ(mostAtOnce, 2) << "the first, and the next within a window's worth; the third waits for the next frame";
}

TEST_F(ThreeSeas, OnePutOffForTheNextFrameIsDecodedMeanwhile) {
    // All decoded ahead, as a page's are; the first decoded and the next fill the frame's worth.
    textures_.BeginFrame(1, false);
    for (const Sprite* sea : seas_) textures_.Foresee({.sprite = sea, .restSize = kShown});
    bool filled = false;
    for (int frame = 0; frame < 500 && !filled; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        textures_.BeginFrame(1, false);
        filled = textures_.OfSprite(*seas_[0], 1, {{0, 0}, {1, 1}}, kShown).texture;
    }
    ASSERT_TRUE(filled);
    textures_.OfSprite(*seas_[1], 1, {{0, 0}, {1, 1}}, kShown);
    EXPECT_EQ(textures_.OfSprite(*seas_[2], 1, {{0, 0}, {1, 1}}, kShown).texture, nullptr);
    EXPECT_EQ(textures_.AheadBytes(), 0u) << "the others are asked for, no longer only foreseen";
}

TEST_F(LargePictures, ThoseThatANewSceneDoesNotDrawAreGivenUpAsItForeseesItsPages) {
    const Sprite* sea = Sprite::Find("GUI/Atlas/GameBackGround/sea_9");
    ASSERT_NE(sea, nullptr);
    const struct {
        const char* what;
        bool drawnAgain;
        PictureDecoder::Drop drop;
        bool kept;
    } cases[] = {
        {"the new scene draws it too", true, PictureDecoder::Drop::Now, true},
        {"the new scene does not draw it", false, PictureDecoder::Drop::Now, false},
        {"hidden a moment under a page that replaced its owner", false, PictureDecoder::Drop::Soon, true},
    };
    for (const auto& [what, drawnAgain, drop, kept] : cases) {
        SCOPED_TRACE(what);
        Textures textures(renderer_.get(), kPagesBudget);
        textures.BeginFrame(1, true);
        ASSERT_NE(textures.OfSprite(*sea, 1).texture, nullptr);
        textures.ReleaseRetired();
        textures.BeginFrame(1, false);
        if (drawnAgain) textures.OfSprite(*sea, 1);
        textures.ForgetForeseen(drop);
        textures.ReleaseRetired();
        // Given up, it is decoded again.
        textures.BeginFrame(1, false);
        textures.OfSprite(*sea, 1);
        EXPECT_EQ(textures.Pending(), kept ? 0 : 1);
    }
}

using ForeseenPages = BakedPictures;

TEST_F(ForeseenPages, OneForeseenAtItsLargestServesItsSmallerSizesInTheSameFrame) {
    const Sprite* shore = Sprite::Find("GUI/Atlas/GameSign/img_signin_shore");
    ASSERT_NE(shore, nullptr);
    // The sign-in's last day draws it a quarter larger than the six others, which come first.
    const float larger = 1.27f;
    textures_.BeginFrame(1, false);
    textures_.Foresee({.sprite = shore, .scale = larger});
    ASSERT_GT(textures_.AheadBytes(), 0u);
    TextureRegion smaller;
    for (int frame = 0; frame < 500 && !smaller.texture; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        textures_.BeginFrame(1, false);
        smaller = textures_.OfSprite(*shore, 1);
    }
    EXPECT_NE(smaller.texture, nullptr);
    EXPECT_EQ(textures_.AheadBytes(), 0u) << "taken as it was foreseen";
    EXPECT_NE(textures_.OfSprite(*shore, larger).texture, nullptr);
    EXPECT_EQ(textures_.Pending(), 0) << "the larger size came with it";
}

TEST_F(ForeseenPages, WhatAPageDrewAndGaveUpIsForeseenAgainAtOnce) {
    const Sprite* sea = Sprite::Find("GUI/Atlas/GameBackGround/sea_1");
    ASSERT_NE(sea, nullptr);
    const Vec2 shown(480, 270);
    Foresight foresight;
    Node& island = Node::Create("island");
    ForeseePages(island, {{.page = "GameMapView", .pictures = {{.sprite = sea, .restSize = shown}}}});
    // So that each frame drawn counts a frame's seconds.
    game->Run(0.1);
    const auto frame = [&](bool quiet, bool drawn) {
        textures_.BeginFrame(1, false);
        const bool made = drawn && textures_.OfSprite(*sea, 1, {{0, 0}, {1, 1}}, shown).texture;
        foresight.Update(textures_, glyphs_, quiet);
        return made;
    };
    frame(true, false);
    ASSERT_GT(textures_.AheadBytes(), 0u);
    // The page opens and draws it, then closes; once the frames without it have given it up, the next quiet frame
    // foresees it again.
    bool made = false;
    for (int tries = 0; tries < 500 && !made; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        made = frame(false, true);
    }
    ASSERT_TRUE(made);
    ASSERT_EQ(textures_.AheadBytes(), 0u);
    const int givenUp = textures_.GivenUp();
    for (int busy = 0; busy < 1000 && textures_.GivenUp() == givenUp; ++busy) frame(false, false);
    ASSERT_NE(textures_.GivenUp(), givenUp);
    frame(true, false);
    EXPECT_GT(textures_.AheadBytes(), 0u);
    island.Destroy();
}

TEST_F(ForeseenPages, AreDecodedAheadInQuietFramesAndForgottenWithTheirOwner) {
    Textures& textures = textures_;
    Glyphs& glyphs = glyphs_;
    Foresight foresight;
    const auto frame = [&](bool quiet) {
        game->RunFrames(1);
        textures.BeginFrame(1, false);
        foresight.Update(textures, glyphs, quiet);
        return textures.AheadBytes();
    };
    const Sprite* close = Sprite::Find("GUI/Atlas/Common/btn_close");
    const Sprite* stall = Sprite::Find("GUI/Atlas/GameShop/img_shop_stall");
    ASSERT_TRUE(close && stall);

    Node& island = Node::Create("island");
    ForeseePages(island, {{.page = "GameSettingView", .pictures = {{close}}},
                          {.page = "GameShopView", .pictures = {{.sprite = stall, .restSize = {1920, 1080}}}}});
    EXPECT_TRUE(PagesMayOpen());
    EXPECT_EQ(frame(false), 0u) << "a busy frame foresees nothing";
    const std::size_t settings = frame(true);
    EXPECT_GT(settings, 0u);
    const std::size_t both = frame(true);
    EXPECT_GT(both, settings) << "a page at a time";
    // Taken, as when the pages have opened, they are foreseen again after a while.
    textures.ForgetForeseen(PictureDecoder::Drop::Now);
    for (int rest = 0; rest < 2000 && frame(true) < both; ++rest)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(textures.AheadBytes(), both);

    // Hidden, its pages are forgotten but for what is decoded, kept a while for a page that opens in its place, and
    // foreseen again once it shows; destroyed, too.
    island.SetActive(false);
    EXPECT_FALSE(PagesMayOpen());
    EXPECT_LE(frame(true), both);
    island.SetActive(true);
    EXPECT_GT(frame(true), 0u);
    island.Destroy();
    EXPECT_LE(frame(true), both);
    // Frames drawn count, not time without them.
    game->Run(PictureDecoder::kUnclaimedSeconds + 1);
    EXPECT_GT(frame(true), 0u);
    std::size_t held = frame(true);
    for (int rest = 0; rest < 2000 && held > 0; ++rest) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        held = frame(true);
    }
    EXPECT_EQ(held, 0u);
}

TEST_F(ForeseenPages, AreForeseenAgainAfterTheSameTimeAtAnyFrameRate) {
    const Sprite* close = Sprite::Find("GUI/Atlas/Common/btn_close");
    ASSERT_NE(close, nullptr);
    Node& island = Node::Create("island");
    for (const int rate : {30, 120}) {
        SCOPED_TRACE(rate);
        game->SetFrameSeconds(1.f / static_cast<float>(rate));
        Textures textures(renderer_.get(), kPagesBudget);
        Glyphs glyphs(textures);
        Foresight foresight;
        ForeseePages(island, {{.page = "GameSettingView", .pictures = {{close}}}});
        const auto frame = [&] {
            game->RunFrames(1);
            textures.BeginFrame(1, false);
            foresight.Update(textures, glyphs, true);
            return textures.AheadBytes();
        };
        ASSERT_GT(frame(), 0u);
        // Taken, as when its page has opened, once it is decoded.
        for (int tries = 0; tries < 1000 && textures.AheadBytes() > 0; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            textures.ForgetForeseen(PictureDecoder::Drop::Now);
        }
        ASSERT_EQ(textures.AheadBytes(), 0u);
        int frames = 1;
        while (frames < 1000 && frame() == 0) ++frames;
        EXPECT_NEAR(static_cast<double>(frames) / rate, 2, 1.01 / rate);
    }
    island.Destroy();
}

/// As the island reads it from its list.
PictureAsked ThroughTheList(const PictureAsked& asked) {
    const std::vector<ForeseenPage> written{
        {.page = "page", .button = "button", .screen = {1920, 1080}, .pictures = {asked}}};
    const std::vector<ForeseenPage> read =
        ReadForeseenPages(std::string(kForeseenColumns) + '\n' + WriteForeseenPages(written));
    return read.at(0).pictures.at(0);
}

TEST_F(ForeseenPages, APictureAskedForInOneWindowIsDecodedAheadAsAnotherDrawsIt) {
    const Sprite* close = Sprite::Find("GUI/Atlas/Common/btn_close");
    const Sprite* sea = Sprite::Find("GUI/Atlas/GameBackGround/sea_1");
    const Sprite* stall = Sprite::Find("GUI/Atlas/GameShop/img_shop_stall");
    ASSERT_TRUE(close && sea && stall);
    const struct {
        const Sprite* sprite;
        Rect part;
        Vec2 restUnits;
    } cases[] = {
        {close, Painter::kWholeSprite, {}},
        // A large picture's part, at the size that it was drawn.
        {sea, {{0.1f, 0.1f}, {0.9f, 0.9f}}, {1500, 800}},
        // A backdrop wider than the screen, whose edges fall a hair short of a pixel's.
        {stall, {{5.f / 42, 0.125f}, {37.f / 42, 0.875f}}, {1920, 1080}},
    };
    for (const auto& [sprite, part, restUnits] : cases) {
        PictureAsked asked;
        {
            Textures first(renderer_.get());
            first.BeginFrame(1, true);
            first.OfSprite(*sprite, 1.25f, part, restUnits);
            ASSERT_EQ(first.Asked().size(), 1u);
            asked = ThroughTheList(first.Asked().front());
        }
        // In a window of twice the pixels a unit, what that one draws it with is what was decoded ahead.
        Textures textures(renderer_.get(), kPagesBudget);
        textures.BeginFrame(2, false);
        textures.Foresee(asked);
        EXPECT_GT(textures.AheadBytes(), 0u) << sprite->path;
        TextureRegion region;
        for (int frame = 0; frame < 500 && !region.texture; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            textures.BeginFrame(2, false);
            region = textures.OfSprite(*sprite, 2.5f, part, restUnits * 2.f);
        }
        EXPECT_NE(region.texture, nullptr) << sprite->path;
        EXPECT_EQ(textures.AheadBytes(), 0u) << sprite->path << " was taken as it was foreseen";
        // Made, it is not decoded ahead again.
        textures.Foresee(asked);
        EXPECT_EQ(textures.AheadBytes(), 0u) << sprite->path;
    }
}

TEST_F(ForeseenPages, APagesLettersAreMadeAheadInQuietFramesAndItsFirstFrameMakesNone) {
    Node& title = Node::Create("title");
    title.SetSize({400, 80});
    Text& text = title.Add<Text>();
    text.SetText("Daily Gift");
    text.style.fontSize = 40;
    text.outline = kBlack;
    text.style.outlineWidth = 4;
    // Drawn in a window of `pixelsPerUnit`, as it opens; true when that wrote no letter into the atlas.
    const auto drawTitle = [&](Textures& textures, Glyphs& glyphs, float pixelsPerUnit) {
        DrawList list;
        list.Clear();
        list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
        textures.BeginFrame(pixelsPerUnit, false);
        glyphs.BeginFrame(false);
        Painter painter(list, textures, glyphs);
        const std::vector<PlacedNode> nodes{{.node = &title,
                                             .rect = Rect::Around({}, title.Size()),
                                             .toWorld = Transform::From({}, 0, Vec2(pixelsPerUnit)),
                                             .clip = list.Clip()}};
        DrawNodes(nodes, painter);
        return textures.EndFrame(false);
    };

    // Its letters as one window asks for them, through the list.
    std::vector<LettersAsked> asked;
    {
        Textures first(renderer_.get());
        Glyphs glyphs(first);
        ASSERT_FALSE(drawTitle(first, glyphs, 1));
        GatherLetters(asked, glyphs.Asked(), 1);
    }
    ASSERT_EQ(asked.size(), 2u) << "the letters and their outlines";
    const std::vector<ForeseenPage> written{
        {.page = "GameDailyView", .button = "gift", .screen = {1920, 1080}, .letters = asked}};
    const std::vector<ForeseenPage> read =
        ReadForeseenPages(std::string(kForeseenColumns) + '\n' + WriteForeseenPages(written));
    ASSERT_EQ(read, written);

    // In a window of twice the pixels a unit, the island's quiet frames make them, a few a frame, and a busy one none.
    Node& island = Node::Create("island");
    ForeseePages(island, read);
    Foresight foresight;
    // As the island has drawn it.
    textures_.White();
    const auto frame = [&](bool quiet) {
        textures_.BeginFrame(2, false);
        glyphs_.BeginFrame(false);
        foresight.Update(textures_, glyphs_, quiet && textures_.EndFrame(false));
        return !textures_.EndFrame(false);
    };
    EXPECT_FALSE(frame(false));
    std::size_t letters = 0;
    for (const LettersAsked& size : asked) letters += size.codes.size();
    int making = 0;
    for (int quiet = 0; quiet < 100; ++quiet) making += frame(true) ? 1 : 0;
    EXPECT_EQ(making, (letters + Foresight::kLettersAFrame - 1) / Foresight::kLettersAFrame);
    EXPECT_TRUE(drawTitle(textures_, glyphs_, 2)) << "the page's first frame made letters";
    island.Destroy();
    title.Destroy();
}

TEST_F(ForeseenPages, ThoseListedAreTheOnesOfTheNearestShapeWhoseButtonShows) {
    Node& island = Node::Create("island");
    island.AddChild("shop");
    island.AddChild("wheel").SetActive(false);
    std::vector<ForeseenPage> listed;
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1920, 1440)}) {
        for (const char* button : {"shop", "wheel", "gone"}) listed.push_back({.button = button, .screen = screen});
    }
    const struct {
        Vec2 screen, listedFor;
    } cases[] = {
        {{1920, 1080}, {1920, 1080}}, {{1920, 1200}, {1920, 1080}}, {{2200, 1080}, {2400, 1080}},
        {{3000, 1080}, {2400, 1080}}, {{1920, 1400}, {1920, 1440}}, {{1920, 2400}, {1920, 1440}},
    };
    for (const auto& [screen, listedFor] : cases) {
        const std::vector<ForeseenPage> pages = PagesFor(island, listed, screen);
        ASSERT_EQ(pages.size(), 1u) << screen.x << 'x' << screen.y;
        EXPECT_EQ(pages[0].button, "shop");
        EXPECT_EQ(pages[0].screen, listedFor) << screen.x << 'x' << screen.y;
    }
    EXPECT_TRUE(PagesFor(island, {}, {1920, 1080}).empty());
    island.Destroy();
}

TEST_F(ForeseenPages, AnIslandWithNoButtonShowingForeseesNothingHoweverLongItRests) {
    Foresight foresight;
    Node& island = Node::Create("island");
    ForeseePages(island, {});
    EXPECT_FALSE(PagesMayOpen());
    for (int frame = 0; frame < 300; ++frame) {
        textures_.BeginFrame(1, false);
        foresight.Update(textures_, glyphs_, true);
    }
    EXPECT_EQ(textures_.AheadBytes(), 0u);
}

}  // namespace
