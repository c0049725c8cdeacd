#include <algorithm>

#include "engine/files/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using CardFaces = GameTest;

/// Printed, not paper: dark or strongly coloured once laid on white.
bool IsInk(const Bitmap::Pixel& pixel) {
    constexpr int kInk = 110;
    const int overWhite = 255 - pixel[3];  // the pixels are premultiplied
    return 255 - (std::min({pixel[0], pixel[1], pixel[2]}) + overWhite) > kInk;
}

/// The share of the inked pixels in the top left corner that the face turned half round inks otherwise.
double TurnedCornerMismatch(const Sprite& face) {
    const std::optional<Bitmap> picture = Bitmap::Load(AssetFolder() / face.file);
    if (!picture) return 1;
    // The corner in units, inside the card's border and above the middle.
    const auto pixels = [&](float units) { return static_cast<int>(units * face.density); };
    const int right = pixels(face.size.x / 2), top = pixels(10), bottom = pixels(face.size.y / 2 - 46);
    int differ = 0, inked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = pixels(10); x < right; ++x) {
            const bool here = IsInk(picture->At(x, y));
            const bool turned = IsInk(picture->At(picture->width - 1 - x, picture->height - 1 - y));
            differ += here != turned;
            inked += here || turned;
        }
    }
    return inked ? static_cast<double>(differ) / inked : 1;
}

TEST_F(CardFaces, EveryFaceTurnedHalfRoundShowsTheSameCorner) {
    StartEngine();
    int faces = 0;
    for (const char* suit : {"spades", "hearts", "clubs", "diamonds"}) {
        for (const Sprite* face : Sprite::InFolder("GUI/Atlas/Card")) {
            if (!face->path.starts_with(fmt::format("GUI/Atlas/Card/p_{}_", suit))) continue;
            ++faces;
            EXPECT_LT(TurnedCornerMismatch(*face), 0.05) << face->path;
        }
    }
    EXPECT_EQ(faces, 52 + 12) << "and the court cards of the PK table";
}

}  // namespace
