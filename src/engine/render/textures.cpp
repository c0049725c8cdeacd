#include "engine/render/textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/files/files.h"
#include "engine/video/video_stream.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 4;
constexpr float kLargestInAtlas = 640;
constexpr int kIdleFrames = 90;
constexpr int kVideoKey = -1;

/// The smallest halving that is enlarged by at most a quarter, so that a page's opening bounce needs no other.
int LevelFor(const Sprite& sprite, float pixelsPerUnit, int levels) {
    const float level = std::floor(std::log2(sprite.density / std::max(pixelsPerUnit, 1e-3f)) + 0.3f);
    return static_cast<int>(std::clamp(level, 0.f, static_cast<float>(levels - 1)));
}

Bitmap Decode(const Sprite& sprite, int level) {
    auto bitmap = Bitmap::Load(AssetFolder() / sprite.file);
    if (!bitmap) {
        ReportMissingAsset(sprite.file);
        return {1, 1};
    }
    for (int i = 0; i < level; ++i) bitmap = bitmap->Halved();
    return std::move(*bitmap);
}

}  // namespace

bool Textures::BeginFrame(float windowPixelsPerUnit) {
    windowPixelsPerUnit_ = windowPixelsPerUnit;
    ++frame_;
    std::erase_if(singles_, [this](const auto& entry) { return frame_ - entry.second.lastDrawn > kIdleFrames; });

    // A denser window needs more room for the same screen.
    const auto mostPages = kMostPages * static_cast<std::size_t>(std::ceil(windowPixelsPerUnit * windowPixelsPerUnit));
    if (pages_.size() <= mostPages) return false;
    pages_.clear();
    shelves_.clear();
    small_.clear();
    white_.reset();
    ++atlasGeneration_;
    return true;
}

const TextureRegion& Textures::OfSprite(const Sprite& sprite, float pixelsPerUnit) {
    const int restLevel = LevelFor(sprite, windowPixelsPerUnit_, kLevels);
    const float side = std::max(sprite.size.x, sprite.size.y) * sprite.density;
    if (std::ldexp(side, -restLevel) > kLargestInAtlas) return OfLargeSprite(sprite, restLevel);

    const int level = std::max(LevelFor(sprite, pixelsPerUnit, kLevels),
                               std::ldexp(side, 1 - restLevel) > kLargestInAtlas ? restLevel : restLevel - 1);
    auto& levels = small_[sprite.index];
    if (!levels[level]) {
        // One decoding serves every smaller size too, so a sprite that grows or shrinks never stalls twice.
        int next = std::min(level, restLevel);
        for (Bitmap bitmap = Decode(sprite, next); next < kLevels && !levels[next]; bitmap = bitmap.Halved()) {
            levels[next++] = AddToAtlas(bitmap);
        }
    }
    return *levels[level];
}

const TextureRegion& Textures::OfLargeSprite(const Sprite& sprite, int level) {
    Single& single = singles_[sprite.index];
    single.lastDrawn = frame_;
    if (std::exchange(single.content, level) != level) {
        const Bitmap bitmap = Decode(sprite, level);
        single.texture = Create(bitmap.width, bitmap.height);
        SDL_UpdateTexture(single.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        single.region = {.texture = single.texture.get(), .opaque = sprite.opaque};
    }
    return single.region;
}

const TextureRegion& Textures::OfVideo(const VideoFrame& frame) {
    Single& single = singles_[kVideoKey];
    single.lastDrawn = frame_;
    int width = 0;
    int height = 0;
    if (single.texture) SDL_QueryTexture(single.texture.get(), nullptr, nullptr, &width, &height);
    if (width != frame.width || height != frame.height) {
        single = {.texture = Create(frame.width, frame.height, SDL_PIXELFORMAT_IYUV), .lastDrawn = frame_};
        single.region = {.texture = single.texture.get(), .opaque = true};
    }
    if (std::exchange(single.content, frame.number) != frame.number) {
        const auto& [y, u, v] = frame.planes;
        SDL_UpdateYUVTexture(single.texture.get(), nullptr, y.bytes.data(), y.pitch, u.bytes.data(), u.pitch,
                             v.bytes.data(), v.pitch);
    }
    return single.region;
}

const TextureRegion& Textures::White() {
    if (!white_) {
        Bitmap dot(1, 1);
        dot.At(0, 0) = {255, 255, 255, 255};
        white_ = AddToAtlas(dot);
    }
    return *white_;
}

TextureRegion Textures::AddToAtlas(const Bitmap& bitmap) {
    const Bitmap bordered = bitmap.Bordered();
    if (std::max(bordered.width, bordered.height) > kPageSide) return {};
    Shelf& shelf = ShelfFor(bordered.width, bordered.height);
    const SDL_Rect place{shelf.usedWidth, shelf.top, bordered.width, bordered.height};
    shelf.usedWidth += bordered.width;
    SDL_UpdateTexture(shelf.page, &place, bordered.pixels.data(), bordered.width * 4);
    return {shelf.page, Vec2(place.x + 1, place.y + place.h - 1) / Vec2(kPageSide),
            Vec2(place.x + place.w - 1, place.y + 1) / Vec2(kPageSide)};
}

Textures::Shelf& Textures::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        const bool suits = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        if (suits && shelf.usedWidth + width <= kPageSide) return shelf;
    }
    height = std::min((height + 7) / 8 * 8, kPageSide);
    if (pages_.empty() || lastPageUsedHeight_ + height > kPageSide) {
        pages_.push_back(Create(kPageSide, kPageSide));
        lastPageUsedHeight_ = 0;
    }
    lastPageUsedHeight_ += height;
    return shelves_.emplace_back(Shelf{pages_.back().get(), lastPageUsedHeight_ - height, height, 0});
}

SdlPointer<SDL_Texture> Textures::Create(int width, int height, Uint32 format) const {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
