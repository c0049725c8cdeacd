#include <algorithm>

#include "engine/files/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using CardFaces = GameTest;

constexpr const char* kSuits[] = {"spades", "hearts", "clubs", "diamonds"};

/// Printed, not paper: dark or strongly coloured once laid on white.
bool IsInk(const Bitmap::Pixel& pixel) {
    constexpr int kInk = 110;
    const int overWhite = 255 - pixel[3];  // the pixels are premultiplied
    return 255 - (std::min({pixel[0], pixel[1], pixel[2]}) + overWhite) > kInk;
}

/// Blank paper, and a failure, when the file cannot be read.
Bitmap Picture(const Sprite& face) {
    if (std::optional<Bitmap> picture = Bitmap::Load(AssetFolder() / face.file)) return std::move(*picture);
    ADD_FAILURE() << "cannot read " << face.file;
    const Vec2 pixels = glm::ceil(face.size * face.density);
    return Bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

/// The share of the inked pixels of `area` that the picture turned half round inks otherwise.
double TurnedMismatch(const Bitmap& picture, const Bitmap::Area& area) {
    int differ = 0, inked = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const bool here = IsInk(picture.At(x, y));
            const bool turned = IsInk(picture.At(picture.width - 1 - x, picture.height - 1 - y));
            differ += here != turned;
            inked += here || turned;
        }
    }
    return inked ? static_cast<double>(differ) / inked : 1;
}

/// Separate blots of ink between the two corners, where a number card has its pips. Blots that touch only at a corner
/// of a pixel are one.
int Blots(const Bitmap& picture, float density) {
    // Half the width and height of the middle in units, wider and taller than the pips and clear of the corners.
    const int halfWidth = static_cast<int>(48 * density), halfHeight = static_cast<int>(56 * density);
    const int left = picture.width / 2 - halfWidth, top = picture.height / 2 - halfHeight;
    const int width = 2 * halfWidth, height = 2 * halfHeight;
    // Inked pixels that no blot counted yet.
    std::vector<bool> uncounted(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) uncounted[y * width + x] = IsInk(picture.At(left + x, top + y));
    }
    int blots = 0;
    for (int start = 0; start < width * height; ++start) {
        if (!uncounted[start]) continue;
        ++blots;
        std::vector<int> open{start};
        uncounted[start] = false;
        while (!open.empty()) {
            const int x = open.back() % width, y = open.back() / width;
            open.pop_back();
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    if (uncounted[ny * width + nx]) {
                        uncounted[ny * width + nx] = false;
                        open.push_back(ny * width + nx);
                    }
                }
            }
        }
    }
    return blots;
}

TEST_F(CardFaces, EveryFaceTurnedHalfRoundShowsTheSameCorner) {
    StartEngine();
    int faces = 0;
    for (const char* suit : kSuits) {
        for (const Sprite* face : Sprite::InFolder("GUI/Atlas/Card")) {
            if (!face->path.starts_with(fmt::format("GUI/Atlas/Card/p_{}_", suit))) continue;
            ++faces;
            // The corner in units, inside the card's border and above the middle.
            const auto pixels = [&](float units) { return static_cast<int>(units * face->density); };
            const Bitmap::Area corner{pixels(10), pixels(10), pixels(face->size.x / 2), pixels(face->size.y / 2 - 50)};
            EXPECT_LT(TurnedMismatch(Picture(*face), corner), 0.05) << face->path;
        }
    }
    EXPECT_EQ(faces, 52 + 12) << "and the court cards of the PK table";
}

TEST_F(CardFaces, EveryNumberFaceShowsAsManySeparatePipsAsItsRank) {
    StartEngine();
    for (const char* suit : kSuits) {
        for (int rank = 2; rank <= 10; ++rank) {
            const Sprite* face = Sprite::Find(fmt::format("GUI/Atlas/Card/p_{}_{}", suit, rank));
            ASSERT_NE(face, nullptr) << suit << rank;
            const Bitmap picture = Picture(*face);
            EXPECT_EQ(Blots(picture, face->density), rank) << face->path;
            // About as small as the smallest window draws the desk, where pips set too close run together.
            EXPECT_EQ(Blots(picture.Halved().Halved(), face->density / 4), rank) << face->path << " at a quarter";
        }
    }
}

TEST_F(CardFaces, TheLowerPipsAreTurnedHalfRoundAsTheLowerCornerIs) {
    StartEngine();
    for (const char* suit : kSuits) {
        for (const int rank : {2, 3, 4, 5, 6, 8, 9, 10}) {  // the seven's odd pip stands upright above the middle
            const Sprite* face = Sprite::Find(fmt::format("GUI/Atlas/Card/p_{}_{}", suit, rank));
            ASSERT_NE(face, nullptr) << suit << rank;
            const Bitmap picture = Picture(*face);
            // Inside the border, above the middle row, which stands upright.
            const auto pixels = [&](float units) { return static_cast<int>(units * face->density); };
            const Bitmap::Area upper{pixels(10), pixels(10), picture.width - pixels(10),
                                     picture.height / 2 - pixels(12)};
            EXPECT_LT(TurnedMismatch(picture, upper), 0.05) << face->path;
        }
    }
}

}  // namespace
