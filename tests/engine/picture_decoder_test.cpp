#include "engine/render/picture_decoder.h"

#include <chrono>
#include <thread>

#include "engine/files/files.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using Pictures = GameTest;

TEST_F(Pictures, DecodeEachHalvingOffTheFrameAndNothingForABrokenFile) {
    StartEngine();
    const Sprite* back = Sprite::Find("GUI/Atlas/Card/p_bac");
    ASSERT_NE(back, nullptr);
    const std::optional<Bitmap> whole = Bitmap::Load(AssetFolder() / back->file);
    ASSERT_TRUE(whole);

    PictureDecoder decoder;
    const PictureDecoder::Order order{.sprite = back, .level = 1, .levels = 3, .bordered = true};
    std::optional<PictureDecoder::Pictures> streamed;
    while (!(streamed = decoder.Take(order, false))) std::this_thread::yield();
    // Taken, it is gone: asked again, it is decoded again.
    const std::optional<PictureDecoder::Pictures> waited = decoder.Take(order, true);
    ASSERT_TRUE(waited);
    ASSERT_EQ(streamed->size(), 3u);
    Bitmap expected = whole->Halved();
    for (std::size_t level = 0; level < streamed->size(); ++level, expected = expected.Halved()) {
        const Bitmap bordered = expected.Bordered();
        EXPECT_EQ((*streamed)[level].pixels, bordered.pixels) << level;
        EXPECT_EQ((*waited)[level].width, bordered.width) << level;
    }

    // A part at a size, as a large picture is held: one picture, with what shows of it square by square.
    const Bitmap::Area part{10, 20, 110, 220};
    const std::optional<PictureDecoder::Pictures> shrunk =
        decoder.Take({.sprite = back, .part = part, .width = 40, .height = 80}, true);
    ASSERT_TRUE(shrunk && shrunk->size() == 1);
    EXPECT_EQ(shrunk->front().pixels, whole->Resized(part, 40, 80).pixels);
    EXPECT_TRUE(shrunk->front().coverage);

    const Sprite broken{.file = "GUI/Atlas/none.png", .index = -2};
    const std::optional<PictureDecoder::Pictures> none = decoder.Take({.sprite = &broken, .level = 0}, true);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(Pictures, AForeseenPictureIsKeptUntilTakenAndServedWithoutADecodeOfItsOwn) {
    StartEngine();
    const Sprite* found = Sprite::Find("GUI/Atlas/Card/p_bac");
    ASSERT_NE(found, nullptr);
    Sprite back = *found;
    PictureDecoder decoder;
    const PictureDecoder::Order order{.sprite = &back, .level = 1, .levels = 2, .bordered = true};
    const auto waitUntilReady = [&](const PictureDecoder::Order& foreseen) {
        for (int tries = 0; tries < 1000 && !decoder.IsReady(foreseen); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return decoder.IsReady(foreseen);
    };
    decoder.Foresee(order);
    EXPECT_GT(decoder.ForeseenBytes(), 0u);
    ASSERT_TRUE(waitUntilReady(order));

    // Unclaimed for longer than a picture asked for is kept, and then served as it was decoded ahead: the file is
    // gone by now, so a decode of its own would give nothing.
    for (int round = 0; round < 200; ++round) decoder.DropUnclaimed();
    back.file = "GUI/Atlas/none.png";
    const std::optional<PictureDecoder::Pictures> served = decoder.Take(order, false);
    ASSERT_TRUE(served);
    ASSERT_EQ(served->size(), 2u);
    EXPECT_EQ(served->front().pixels, Bitmap::Load(AssetFolder() / found->file)->Halved().Bordered().pixels);
    EXPECT_EQ(decoder.ForeseenBytes(), 0u);

    // Forgotten, it goes at once, or soon: kept only as long as a picture asked for and not taken.
    back.file = found->file;
    decoder.Foresee(order);
    ASSERT_TRUE(waitUntilReady(order));
    decoder.ForgetForeseen(PictureDecoder::Drop::Now);
    EXPECT_FALSE(decoder.IsReady(order));
    decoder.Foresee(order);
    ASSERT_TRUE(waitUntilReady(order));
    decoder.ForgetForeseen(PictureDecoder::Drop::Soon);
    EXPECT_EQ(decoder.ForeseenBytes(), 0u);
    EXPECT_TRUE(decoder.IsReady(order));
    for (int round = 0; round < 200; ++round) decoder.DropUnclaimed();
    EXPECT_FALSE(decoder.IsReady(order));

    // So kept and foreseen again, it is kept as foreseen, without a decode of its own; so kept and then forgotten at
    // once, as when the next island foresees its own pages, it goes.
    decoder.Foresee(order);
    ASSERT_TRUE(waitUntilReady(order));
    decoder.ForgetForeseen(PictureDecoder::Drop::Soon);
    back.file = "GUI/Atlas/none.png";
    decoder.Foresee(order);
    EXPECT_GT(decoder.ForeseenBytes(), 0u);
    for (int round = 0; round < 200; ++round) decoder.DropUnclaimed();
    EXPECT_TRUE(decoder.IsReady(order));
    decoder.ForgetForeseen(PictureDecoder::Drop::Soon);
    decoder.ForgetForeseen(PictureDecoder::Drop::Now);
    EXPECT_FALSE(decoder.IsReady(order));
    back.file = found->file;

    // Nothing is foreseen beyond the budget.
    const int side = 4096;
    ASSERT_GT(std::size_t{4} * side * side, PictureDecoder::kMostForeseenBytes);
    decoder.Foresee({.sprite = &back, .part = {0, 0, 100, 100}, .width = side, .height = side});
    EXPECT_EQ(decoder.ForeseenBytes(), 0u);
}

}  // namespace
