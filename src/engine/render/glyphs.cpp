/*
 * Makes each letter's bitmap once per rounded size, outlined if asked, puts it in the texture
 * atlas and keeps where it landed. Drawing goes through `Get`, which also notes what was asked;
 * `Foresee` fills the same cache without noting it, so that a later `Get` finds the letter ready.
 * Pictures share the atlas under a pixel allowance, and carry its generation so that `Holds` can
 * tell when they are out of date. `BeginFrame` empties the notes, so they must be read before the
 * next one.
 */
#include "engine/render/glyphs.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/render/textures.h"

namespace engine {
namespace {

bool IsSolid(const Bitmap& ink, int x, int y) {
    return x >= 0 && y >= 0 && x < ink.width && y < ink.height && ink.At(x, y)[3] == 255;
}

/// The ink grown by `radius` all round, inside a clear `margin`: a round brush run along its edge.
Bitmap Thickened(const Bitmap& ink, float radius, int margin) {
    const int reach = margin - 1;
    const int side = 2 * reach + 1;
    std::vector<float> brush;
    brush.reserve(side * side);
    // Falls by 255 for each pixel from the centre, and the ink's coverage is added later. With a
    // radius of 4.5, solid ink is still full 4 pixels away, and 5 pixels away gives 255 - 127.5, a
    // half-covered edge.
    for (int i = 0; i < side * side; ++i)
        brush.push_back(255 * (radius - glm::length(Vec2(i % side - reach, i / side - reach))));

    // The most that covers each pixel, kept apart from the pixels so that the brush runs along plain rows: an
    // outlined letter took half a millisecond written pixel by pixel.
    const int width = ink.width + 2 * margin;
    std::vector<float> most(static_cast<std::size_t>(width) * (ink.height + 2 * margin));
    const auto row = [&](int x, int y) { return &most[static_cast<std::size_t>(y + margin) * width + x + margin]; };
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const float coverage = ink.At(x, y)[3];
            *row(x, y) = std::max(*row(x, y), coverage);
            const bool inside =
                IsSolid(ink, x - 1, y) && IsSolid(ink, x + 1, y) && IsSolid(ink, x, y - 1) && IsSolid(ink, x, y + 1);
            // Ink deep inside is skipped, since pixels nearer the edge reach farther out; its own
            // coverage is already in.
            if (coverage == 0 || inside) continue;
            for (int line = 0; line < side; ++line) {
                float* covered = row(x - reach, y + line - reach);
                const float* stroke = &brush[static_cast<std::size_t>(line) * side];
                for (int column = 0; column < side; ++column)
                    covered[column] = std::max(covered[column], stroke[column] + coverage);
            }
        }
    }
    Bitmap thick(width, ink.height + 2 * margin);
    for (std::size_t i = 0; i < most.size(); ++i)
        thick.pixels[i].fill(static_cast<std::uint8_t>(std::min(most[i], 255.f)));
    return thick;
}

}  // namespace

Glyphs::Size Glyphs::SizeFor(float pixelsPerEm, float outlineInEm) {
    // Sizes step by the square root of two, so that near ones share a bitmap: 40 gives ceil(10.64
    // - 0.2) = 11, and 2^5.5 rounds to 45 pixels. The 0.2 lets a size up to 7% over a step keep to
    // that step: 34 gives 32.
    const float step = std::ceil(2 * std::log2(std::clamp(pixelsPerEm, 16.f, 256.f)) - 0.2f);
    const float pixels = std::round(std::exp2(step / 2));
    return {static_cast<int>(pixels), static_cast<int>(std::round(2 * pixels * std::clamp(outlineInEm, 0.f, 0.5f))),
            pixelsPerEm, outlineInEm};
}

std::uint64_t Glyphs::KeyOf(char32_t code, Size size) {
    // The outline is at most 256 half pixels, so it stays within its 16 bits. The asked size is
    // left out, as letters that round alike are one glyph.
    return std::uint64_t{code} << 32 | static_cast<std::uint64_t>(size.pixelsPerEm << 16 | size.outlineHalfPixels);
}

const Glyph& Glyphs::Get(char32_t code, Size size) {
    const auto [entry, isNew] = glyphs_.try_emplace(KeyOf(code, size));
    if (isNew) entry->second = Make(code, size);
    // A blank makes nothing worth making ahead.
    if (!entry->second.box.IsEmpty())
        asked_.push_back({size.askedPixelsPerEm / textures_.WindowPixelsPerUnit(), size.outlineInEm, {code}});
    return entry->second;
}

// Letters already made use up nothing of `most`; new ones do, blanks included. A result equal to
// `most` means that some may remain.
int Glyphs::Foresee(const LettersAsked& letters, int most) {
    const Size size = SizeFor(letters.em * textures_.WindowPixelsPerUnit(), letters.outlineInEm);
    int made = 0;
    for (const char32_t code : letters.codes) {
        if (made == most) break;
        const auto [entry, isNew] = glyphs_.try_emplace(KeyOf(code, size));
        if (!isNew) continue;
        entry->second = Make(code, size);
        ++made;
    }
    return made;
}

Glyph Glyphs::Make(char32_t code, Size size) {
    const auto raster = Font::Rasterise(code, size.pixelsPerEm);
    if (!raster) return {};
    // Half pixels are rounded up and a clear pixel added: 9 gives 5 + 1 = 6, of which the brush
    // reaches 5.
    const int margin = (size.outlineHalfPixels + 1) / 2 + 1;
    const Bitmap bitmap = Thickened(raster->bitmap, static_cast<float>(size.outlineHalfPixels) / 2, margin);
    const Vec2 bottomLeft(raster->left - margin, raster->top + margin - bitmap.height);
    const Vec2 em(size.pixelsPerEm);
    Ink ink{.width = bitmap.width, .height = bitmap.height};
    ink.coverage.reserve(bitmap.pixels.size());
    for (const Bitmap::Pixel& pixel : bitmap.pixels) ink.coverage.push_back(pixel[3]);
    return {textures_.AddToAtlas(bitmap), Rect::FromSize(bottomLeft / em, Vec2(bitmap.width, bitmap.height) / em),
            std::move(ink)};
}

void Glyphs::Forget() {
    glyphs_.clear();
    picturePixels_ = 0;
}

void Glyphs::BeginFrame(bool still) {
    still_ = still;
    asked_.clear();
}

const FrameClock& Glyphs::Clock() const {
    return textures_.Clock();
}

// A frame that is not still gets one picture at most. The room is checked before adding, so the
// last picture may go past it.
bool Glyphs::MayMakePicture() const {
    const bool madeThisFrame = pictureMade_ && Clock().IsThisFrame(*pictureMade_);
    return (still_ || !madeThisFrame) && picturePixels_ < kPictureRoom;
}

Glyphs::Picture Glyphs::AddPicture(const Bitmap& picture) {
    pictureMade_ = Clock().Now();
    picturePixels_ += picture.pixels.size();
    TextureRegion region = textures_.AddToAtlas(picture);
    // The atlas page's size, so that a painter knows when it lies pixel for pixel.
    region.texels = Vec2(picture.width, picture.height) / glm::abs(region.topRight - region.bottomLeft);
    return {region, textures_.AtlasGeneration()};
}

// Empty, yet of the current generation, so `Holds` is true for it until the atlas moves on to
// another.
Glyphs::Picture Glyphs::NoPicture() const {
    return {{}, textures_.AtlasGeneration()};
}

bool Glyphs::Holds(const Picture& picture) const {
    return picture.generation == textures_.AtlasGeneration();
}

std::pair<int, int> SizeIn(const LettersAsked& letters, float pixelsPerUnit) {
    const Glyphs::Size size = Glyphs::SizeFor(letters.em * pixelsPerUnit, letters.outlineInEm);
    return {size.pixelsPerEm, size.outlineHalfPixels};
}

// Adds to what `into` already has. At one pixel per unit, ems of 40 and 44 both round to 45, so
// they become one entry under the first one's em, and a letter is added only where it is absent.
void GatherLetters(std::vector<LettersAsked>& into, std::span<const LettersAsked> asked, float pixelsPerUnit) {
    const auto sizeOf = [&](const LettersAsked& letters) { return SizeIn(letters, pixelsPerUnit); };
    for (const LettersAsked& letters : asked) {
        auto same = std::ranges::find(into, sizeOf(letters), sizeOf);
        if (same == into.end()) same = into.insert(into.end(), {letters.em, letters.outlineInEm, {}});
        for (const char32_t code : letters.codes) {
            if (same->codes.find(code) == std::u32string::npos) same->codes += code;
        }
    }
}

}  // namespace engine
