/*
 * Checks the decoder that prepares pictures on worker threads, both those asked for with Take and
 * those decoded ahead with Foresee. An Order says which sprite, halvings or part is wanted, and
 * the tests poll IsReady until a worker has finished it. AheadBytes shows what the foreseen
 * pictures count against the budget, from the moment they are foreseen until they are taken or
 * dropped. Expected pixels are worked out directly from the whole bitmap.
 */
#include "engine/render/picture_decoder.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/files.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using Drop = PictureDecoder::Drop;
using Order = PictureDecoder::Order;

// In bytes, 8,388,608. The budget test picks its picture sizes to fit this number, so change them
// together.
constexpr std::size_t kDecoderBudget = 8 << 20;

class Pictures : public GameTest {
protected:
    // The sprite is copied, so LoseTheFile changes only this test's copy. The whole bitmap is read
    // here, while the file name is still good.
    Pictures() {
        StartEngine();
        const Sprite* found = Sprite::Find("GUI/Atlas/Card/p_bac");
        if (!found) throw std::runtime_error("no card back");
        back_ = *found;
        whole_ = *Bitmap::Load(AssetFolder() / back_.file);
    }

    // Polls for about two seconds at least before giving up, and takes nothing, so the picture is
    // still there for the caller.
    static bool ReadySoonIn(const PictureDecoder& decoder, const Order& order) {
        for (int tries = 0; tries < 1000 && !decoder.IsReady(order); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return decoder.IsReady(order);
    }
    bool ReadySoon(const Order& order) const { return ReadySoonIn(decoder_, order); }
    /// As if its file were gone, so that a decode of its own would give nothing.
    void LoseTheFile() { back_.file = "GUI/Atlas/none.png"; }

    Sprite back_;
    Bitmap whole_{1, 1};
    // Holds the address of back_ and asks for two pictures: the sprite halved once and halved
    // twice.
    const Order order_{.sprite = &back_, .level = 1, .levels = 2, .bordered = true};
    // Declared last and so destroyed first, while the sprite that the orders point at still
    // exists.
    PictureDecoder decoder_{kDecoderBudget};
};

TEST_F(Pictures, AreDecodedOffTheFrameAsAskedFor) {
    const Bitmap::Area part{10, 20, 110, 220};
    const Sprite broken{.file = "GUI/Atlas/none.png", .index = -2};
    const struct {
        const char* what;
        Order order;
        std::vector<Bitmap> expected;
    } cases[] = {
        {"each halving from the first, bordered for the atlas",
         {.sprite = &back_, .level = 1, .levels = 3, .bordered = true},
         {whole_.Halved().Bordered(), whole_.Halved().Halved().Bordered(),
          whole_.Halved().Halved().Halved().Bordered()}},
        {"a part at a size, as a large picture is held",
         {.sprite = &back_, .part = part, .width = 40, .height = 80},
         {whole_.Resized(part, 40, 80)}},
        {"nothing for a file that cannot be decoded", {.sprite = &broken}, {}},
    };
    for (const auto& [what, order, expected] : cases) {
        // Each order is taken twice, so the second round also shows that a picture can be decoded
        // anew after it was taken.
        for (const bool wait : {false, true}) {
            SCOPED_TRACE(std::string(what) + (wait ? ", waited for" : ", taken as it comes"));
            std::optional<PictureDecoder::Pictures> taken;
            // An empty optional means not decoded yet. A file that fails gives a value holding no
            // pictures, so the loop ends for it too.
            for (int tries = 0; tries < 2000 && !(taken = decoder_.Take(order, wait)); ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(taken);
            ASSERT_EQ(taken->size(), expected.size());
            for (std::size_t level = 0; level < expected.size(); ++level)
                EXPECT_EQ((*taken)[level].pixels, expected[level].pixels) << level;
            // Taken, it is gone.
            EXPECT_FALSE(decoder_.IsReady(order));
        }
    }
}

TEST_F(Pictures, ForeseenAreServedAsDecodedAheadAndKeptUntilTaken) {
    decoder_.Foresee(order_);
    EXPECT_GT(decoder_.AheadBytes(), 0u);
    ASSERT_TRUE(ReadySoon(order_));
    // Sixty seconds pass by the decoder's clock, but nothing has forgotten the picture, so it must
    // stay.
    decoder_.DropUnclaimed(0);
    decoder_.DropUnclaimed(60);
    // Must wait until the picture is ready, or the worker might look for the missing file itself.
    LoseTheFile();
    const std::optional<PictureDecoder::Pictures> served = decoder_.Take(order_, false);
    ASSERT_TRUE(served && served->size() == 2);
    EXPECT_EQ(served->front().pixels, whole_.Halved().Bordered().pixels);
    EXPECT_EQ(decoder_.AheadBytes(), 0u);
}

TEST_F(Pictures, ForgottenGoAtOnceOrOnceUnclaimedForAWhile) {
    using Step = std::function<void(PictureDecoder&)>;
    const Step forgetNow = [](PictureDecoder& decoder) { decoder.ForgetForeseen(Drop::Now); };
    const Step forgetSoon = [](PictureDecoder& decoder) { decoder.ForgetForeseen(Drop::Soon); };
    // The first call starts the count at 100 and the second comes the given seconds later. Exactly
    // kUnclaimedSeconds still keeps the picture, and 0.1 more drops it.
    const auto unclaimedFor = [](double seconds) {
        return Step([seconds](PictureDecoder& decoder) {
            decoder.DropUnclaimed(100);
            decoder.DropUnclaimed(100 + seconds);
        });
    };
    // Foreseeing a picture again takes back an earlier Drop::Soon, so that even 60 seconds do not
    // drop it.
    const Step foreseenAgain = [this](PictureDecoder& decoder) { decoder.Foresee(order_); };
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool kept;
    } cases[] = {
        {"forgotten now", {forgetNow}, false},
        {"forgotten soon, for a page that has just opened", {forgetSoon}, true},
        {"forgotten soon, and unclaimed a while",
         {forgetSoon, unclaimedFor(PictureDecoder::kUnclaimedSeconds + 0.1)},
         false},
        {"forgotten soon, and unclaimed a little less",
         {forgetSoon, unclaimedFor(PictureDecoder::kUnclaimedSeconds)},
         true},
        {"forgotten soon and foreseen again, then unclaimed", {forgetSoon, foreseenAgain, unclaimedFor(60)}, true},
        {"forgotten soon, then now, as when the next island foresees its own pages", {forgetSoon, forgetNow}, false},
    };
    for (const auto& [what, steps, kept] : cases) {
        SCOPED_TRACE(what);
        // A decoder for each case, so that nothing kept by one is counted in the next.
        PictureDecoder decoder(kDecoderBudget);
        decoder.Foresee(order_);
        ASSERT_TRUE(ReadySoonIn(decoder, order_));
        const std::size_t held = decoder.AheadBytes();
        for (const Step& step : steps) step(decoder);
        EXPECT_EQ(decoder.IsReady(order_), kept);
        // What is kept still counts against the budget.
        EXPECT_EQ(decoder.AheadBytes(), kept ? held : 0u);
    }
}

TEST_F(Pictures, OneForeseenServesTheSmallerHalvingsThatItHolds) {
    // Holds halvings 0, 1 and 2. Level 1 with 2 levels asks for 1 and 2, which it has; level 2
    // with 2 levels asks for 2 and 3, which it does not.
    const Order foreseen{.sprite = &back_, .level = 0, .levels = 3, .bordered = true};
    const struct {
        const char* what;
        Order asked;
        bool served;
    } cases[] = {
        {"its own", foreseen, true},
        {"fewer of its halvings, as a page draws a picture smaller while it opens",
         {.sprite = &back_, .level = 1, .levels = 2, .bordered = true},
         true},
        {"a halving beyond its last", {.sprite = &back_, .level = 2, .levels = 2, .bordered = true}, false},
        {"without the border", {.sprite = &back_, .level = 1, .levels = 2}, false},
        {"with a picture under it",
         {.sprite = &back_, .level = 1, .levels = 2, .bordered = true, .under = &back_},
         false},
    };
    for (const auto& [what, asked, served] : cases) {
        SCOPED_TRACE(what);
        PictureDecoder decoder(kDecoderBudget);
        decoder.Foresee(foreseen);
        const std::size_t held = decoder.AheadBytes();
        decoder.Foresee(asked);
        // An order that is already covered adds no bytes; any other is held beside the first and
        // adds its own.
        EXPECT_EQ(decoder.AheadBytes() == held, served) << "foreseen again, it is decoded once";
        // Gives the foreseen order where that one serves, and otherwise the order asked about,
        // unchanged.
        const Order covering = decoder.Covering(asked);
        EXPECT_EQ(covering.level, served ? foreseen.level : asked.level);
        EXPECT_EQ(covering.levels, served ? foreseen.levels : asked.levels);
    }
}

TEST_F(Pictures, NothingIsForeseenBeyondTheBudgetEvenWhileForgottenOnesAreKept) {
    const auto sized = [this](int side) {
        return Order{.sprite = &back_, .part = {0, 0, 100, 100}, .width = side, .height = side};
    };
    // Two fill most of it, and a third would not fit beside them.
    const Order first = sized(1000);
    const Order second = sized(900);
    const Order third = sized(800);
    // At four bytes a pixel this needs 16,000,000 bytes, so it is refused even by an empty
    // decoder.
    decoder_.Foresee(sized(2000));
    EXPECT_EQ(decoder_.AheadBytes(), 0u) << "larger than the budget";
    decoder_.Foresee(first);
    decoder_.Foresee(second);
    const std::size_t both = decoder_.AheadBytes();
    ASSERT_TRUE(ReadySoon(first) && ReadySoon(second));

    // The island hides: its pictures are kept for the page that opens in its place, and still take their room.
    decoder_.ForgetForeseen(Drop::Soon);
    EXPECT_EQ(decoder_.AheadBytes(), both);
    // The first two take 4,000,000 and 3,240,000 bytes. Another 2,560,000 would make 9,800,000,
    // over the budget, so the call changes nothing.
    decoder_.Foresee(third);
    EXPECT_EQ(decoder_.AheadBytes(), both);
    // Once one is taken, there is room.
    decoder_.Take(first, true);
    decoder_.Foresee(third);
    // The second and third together make 5,800,000 bytes, more than the third alone, so the second
    // is still held.
    EXPECT_GT(decoder_.AheadBytes(), std::size_t{4} * 800 * 800);
    EXPECT_LE(decoder_.AheadBytes(), kDecoderBudget);
}

/// A file whose reader waits until it is let go, so that its worker is busy meanwhile.
class BlockedFile {
public:
    // Opening a named pipe to read blocks until someone opens it to write, which is what holds the
    // worker.
    BlockedFile() : file_(folder_.Path() / "blocked") { mkfifo(file_.c_str(), 0600); }
    ~BlockedFile() { LetGo(); }
    const std::filesystem::path& Path() const { return file_; }
    /// The reader that waits finds it empty; one yet to come finds no file.
    void LetGo() {
        for (int tries = 0; tries < 1000 && std::filesystem::exists(file_); ++tries) {
            // Opened this way, a pipe without a reader fails at once instead of blocking, so the
            // loop tries again until the worker has come. Closing the writer gives that reader the
            // end of the file. A second LetGo finds no file and skips the loop.
            if (const int writer = open(file_.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
                close(writer);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::filesystem::remove(file_);
    }

private:
    // Must stay before file_, whose path is made from it.
    ScratchFolder folder_;
    std::filesystem::path file_;
};

TEST_F(Pictures, WhatIsAskedForIsDecodedWhileALargeFileIsDecodedAhead) {
    // The size stated here is what makes the file count as large; the pipe itself holds nothing.
    const Sprite backdrop{.file = "", .size = {3000, 2000}, .index = -3};
    const struct {
        const char* what;
        Sprite sprite;
        bool foreseen, asked;
    } cases[] = {
        {"asked for", back_, false, true},
        {"a small file foreseen", back_, true, false},
        {"a large file foreseen, then asked for", Sprite{.file = back_.file, .size = {3000, 2000}, .index = -4}, true,
         true},
    };
    for (const auto& [what, sprite, foreseen, asked] : cases) {
        SCOPED_TRACE(what);
        // A budget of 1 GiB, so that no order here is refused for want of room.
        PictureDecoder decoder(std::size_t{1} << 30);
        // Declared after the decoder and so destroyed before it: if an assertion leaves early, the
        // waiting worker is let go first.
        BlockedFile blocked;
        Sprite large = backdrop;
        large.file = blocked.Path();
        const Order busy{.sprite = &large, .part = {0, 0, 10, 10}, .width = 10, .height = 10};
        decoder.Foresee(busy);
        // Foreseen after it, once this is decoded a worker has taken the large file.
        const Order probe{.sprite = &back_, .level = 3};
        decoder.Foresee(probe);
        ASSERT_TRUE(ReadySoonIn(decoder, probe));
        // Idle workers then go back to sleep, and take nothing unless woken.
        const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
        settle();
        const Order wanted{.sprite = &sprite, .part = {0, 0, 10, 10}, .width = 10, .height = 10};
        if (foreseen) decoder.Foresee(wanted);
        settle();
        // Does not wait, and only makes the order one that is asked for. Had the large file been
        // decoded already, this would take it away and the check below would fail, so the third
        // case also shows that it was held back until now.
        if (asked) decoder.Take(wanted, false);
        EXPECT_TRUE(ReadySoonIn(decoder, wanted));
        EXPECT_FALSE(decoder.IsReady(busy)) << "the large file was let go too soon";
        blocked.LetGo();
        // Waits for the worker to finish with this order before the sprite it points at goes out
        // of scope. An empty file still gives a result.
        ASSERT_TRUE(decoder.Take(busy, true));
    }
}

}  // namespace
