#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/files.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/textures.h"
#include "engine/scene/drawing_order.h"
#include "engine/widgets/image.h"
#include "support/painting_test.h"

using namespace engine;

namespace {

TEST(ShadowedPicture, TheShadowIsEnlargedAsFilteringWouldAndShowsWhereThePictureIsClear) {
    // Two pixels to four: the outer ones repeat the edges, the inner ones lie a quarter of the way between.
    Bitmap shadow(2, 1);
    shadow.At(0, 0) = {0, 0, 0, 0};
    shadow.At(1, 0) = {0, 0, 200, 200};
    const Bitmap stretched = shadow.Stretched(4, 1);
    ASSERT_EQ(stretched.width, 4);
    EXPECT_EQ(stretched.At(0, 0), (Bitmap::Pixel{0, 0, 0, 0}));
    EXPECT_EQ(stretched.At(1, 0), (Bitmap::Pixel{0, 0, 50, 50}));
    EXPECT_EQ(stretched.At(2, 0), (Bitmap::Pixel{0, 0, 150, 150}));
    EXPECT_EQ(stretched.At(3, 0), (Bitmap::Pixel{0, 0, 200, 200}));

    // A picture of an opaque pixel and a half-clear one, over the last two at half opacity.
    Bitmap picture(2, 1);
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(1, 0) = {0, 100, 0, 128};
    const Bitmap both = picture.Over(stretched, 128, 2, 0);
    ASSERT_EQ(both.width, 4);
    EXPECT_EQ(both.At(1, 0), (Bitmap::Pixel{0, 0, 25, 25}));
    EXPECT_EQ(both.At(2, 0), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(both.At(3, 0), (Bitmap::Pixel{0, 100, 50, 178}));
}

/// How a frame draws a card over its shadow.
struct Look {
    float opacity = 1;
    /// Where the card lies; without one, the shadow is drawn alone.
    std::optional<Vec2> cardAt = Vec2();
    /// Whether the frame waits for its pictures, as a still one does.
    bool still = true;
    /// Whether the frame writes another picture into the atlas first.
    bool busy = false;
    float scale = 1;
    Color tint = kWhite;
    float alpha = 1;
    /// Whether the shadow names the card as what lies on it.
    bool named = true;
};

class ShadowedPictures : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        shadow = Sprite::Find("GUI/Atlas/Card/p_shadow");
        ASSERT_TRUE(shadow);
        // The card's layout: the shadow a little larger all round.
        ASSERT_GT(shadow->size.x, face->size.x);
        card = &Node::Create("card");
        shadowImage = &card->AddChild("shadow").Add<Image>();
        cardImage = &card->AddChild("cardColor").Add<Image>();
        shadowImage->SetSprite(shadow);
        cardImage->SetSprite(face);
    }
    void TearDown() override { card->Destroy(); }

    /// How many rectangles a frame draws for the card over its shadow.
    std::size_t Rectangles(const Look& look) {
        DrawList list;
        list.Clear();
        list.SetClip({{-1e6f, -1e6f}, {1e6f, 1e6f}});
        // A frame of the game, whose length the shadow's rest is counted in.
        game->RunFrames(1);
        textures.BeginFrame(1, look.still);
        if (look.busy) textures.AddToAtlas(Bitmap(1, 1));
        Painter painter(list, textures, glyphs);
        shadowImage->color = kWhite.WithAlpha(look.opacity);
        shadowImage->under = {"cardBack", look.named ? "cardColor" : "other"};
        cardImage->color = look.tint;
        const Transform toWorld = Transform::From({}, 0, Vec2(look.scale));
        const Rect around = Rect::Around({}, shadow->size);
        std::vector<PlacedNode> nodes{{.node = &shadowImage->GetNode(),
                                       .rect = around,
                                       .toWorld = toWorld,
                                       .clip = list.Clip(),
                                       .alpha = look.alpha}};
        if (look.cardAt) {
            nodes.push_back({.node = &cardImage->GetNode(),
                             .rect = Rect::Around(*look.cardAt, face->size),
                             .toWorld = toWorld,
                             .clip = list.Clip(),
                             .alpha = look.alpha});
        }
        DrawNodes(nodes, painter);
        textures.EndFrame(false);
        if (list.VertexCount() == 6) {
            // One rectangle, where the shadow lies.
            const auto& corners = list.Vertices();
            EXPECT_EQ(Vec2(corners[0].position.x, corners[0].position.y), list.ToWindow(toWorld * around.min));
            EXPECT_EQ(Vec2(corners[2].position.x, corners[2].position.y), list.ToWindow(toWorld * around.max));
        }
        return list.VertexCount() / 6;
    }

    /// Frames drawn until the card and its shadow are one rectangle, or 500; and the most pictures pending in one.
    std::pair<std::size_t, int> UntilOne(const Look& look) {
        std::size_t rectangles = 0;
        int pending = 0;
        for (int frame = 0; frame < 500 && rectangles != 1; ++frame) {
            rectangles = Rectangles(look);
            pending = std::max(pending, textures.Pending());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {rectangles, pending};
    }

    const Sprite* shadow = nullptr;
    Node* card = nullptr;
    Image* shadowImage = nullptr;
    Image* cardImage = nullptr;
};

TEST_F(ShadowedPictures, ACardInTheMiddleOfItsShadowIsDrawnWithItAsOneRectangle) {
    constexpr std::size_t kSlices = 8;
    const struct {
        Look look;
        std::size_t rectangles;
    } cases[] = {
        {{}, 1},
        {{.opacity = 0.35f}, 1},
        // Otherwise the two are drawn apart: the shadow's slices, then the card.
        {{.cardAt = Vec2(5, 0)}, kSlices + 1},
        {{.tint = Color{1, 0.5f, 0.5f, 1}}, kSlices + 1},
        {{.named = false}, kSlices + 1},
        // Seen through, the shadow's middle shows under the card.
        {{.alpha = 0.5f}, kSlices + 2},
        // A shadow with nothing over it is drawn all the same.
        {{.cardAt = std::nullopt}, kSlices},
    };
    for (const auto& [look, rectangles] : cases) {
        EXPECT_EQ(Rectangles(look), rectangles)
            << look.opacity << ' ' << look.cardAt.has_value() << ' ' << look.named << ' ' << look.alpha;
    }
}

TEST_F(ShadowedPictures, AFadingShadowIsDrawnApartUntilItHasKeptItsOpacityInAQuietFrame) {
    // Both decoded already, as they are once a card has been dealt.
    Rectangles({.opacity = 0.1f, .cardAt = Vec2(5, 0)});
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(Rectangles({.opacity = 0.3f + 0.02f * frame, .still = false}), 9u) << frame;
    }
    // Nothing was made for the steps of the fade.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Rectangles({.opacity = 0.3f, .still = false}), 9u);
    // Nor while every frame writes other pictures into the atlas, as a deal's do.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_EQ(Rectangles({.opacity = 0.8f, .still = false, .busy = true}), 9u) << frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Never pending: while the one picture is made, the two are drawn as before.
    EXPECT_EQ(UntilOne({.opacity = 0.8f, .still = false}), std::pair(std::size_t{1}, 0));
}

TEST_F(ShadowedPictures, ACardBecomesOnePictureWithItsShadowAfterTheSameRestAtAnyFrameRate) {
    // Both decoded already, as they are once a card has been dealt.
    Rectangles({.opacity = 0.1f});
    const struct {
        int rate;
        float opacity;
    } cases[] = {{30, 0.6f}, {120, 0.7f}};
    for (const auto& [rate, opacity] : cases) {
        SCOPED_TRACE(rate);
        game->SetFrameSeconds(1.f / static_cast<float>(rate));
        // Time enough between frames to make the one picture as soon as it is asked for.
        int frames = 1;
        for (; frames < 200 && Rectangles({.opacity = opacity, .still = false}) != 1; ++frames)
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        // Asked for once the shadow has rested, and drawn in the next frame, or the one after.
        const double rested = static_cast<double>(frames - 1) / rate;
        EXPECT_GE(rested, 1.0 / 6);
        EXPECT_LE(rested, 1.0 / 6 + 2.01 / rate);
    }
}

TEST_F(ShadowedPictures, ACardAtRestDrawnSmallerGetsThatHalvingOfTheOnePictureToo) {
    ASSERT_EQ(Rectangles({}), 1u);
    // Only the halving drawn was made; a smaller one is made when it is drawn, meanwhile the two apart.
    EXPECT_EQ(UntilOne({.still = false, .scale = 0.5f}).first, 1u);
}

TEST_F(ShadowedPictures, TheOnePictureIsTheShadowsSizeWithTheCardInItsMiddle) {
    PictureDecoder decoder;
    const auto both = decoder.Take({.sprite = face, .level = 1, .under = shadow, .underOpacity = 255}, true);
    const auto card = decoder.Take({.sprite = face, .level = 1}, true);
    ASSERT_TRUE(both && card);
    const Bitmap& picture = both->front();
    const Bitmap& alone = card->front();
    const float perUnit = static_cast<float>(alone.width) / face->size.x;
    ASSERT_EQ(picture.width, std::lround(shadow->size.x * perUnit));
    ASSERT_EQ(picture.height, std::lround(shadow->size.y * perUnit));

    // Where the card is opaque, it is the card; outside it, the shadow alone.
    const int left = (picture.width - alone.width) / 2;
    const int top = (picture.height - alone.height) / 2;
    EXPECT_EQ(picture.At(left + alone.width / 2, top + alone.height / 2), alone.At(alone.width / 2, alone.height / 2));
    const Bitmap shade = Bitmap::Load(AssetFolder() / shadow->file)->Stretched(picture.width, picture.height);
    EXPECT_EQ(picture.At(left / 2, picture.height / 2), shade.At(left / 2, picture.height / 2));
    EXPECT_GT(picture.At(left / 2, picture.height / 2)[3], 0);
}

}  // namespace
