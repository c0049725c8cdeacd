#include "engine/render/textures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/render/painter.h"
#include "engine/scene/screen.h"
#include "engine/video/video_stream.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 4;
constexpr float kLargestInAtlas = 640;

/// The smallest halving that is enlarged by at most a quarter, so that a page's opening bounce needs no other.
int LevelFor(const Sprite& sprite, float pixelsPerUnit, int levels) {
    const float level = std::floor(std::log2(sprite.density / std::max(pixelsPerUnit, 1e-3f)) + 0.3f);
    return static_cast<int>(std::clamp(level, 0.f, static_cast<float>(levels - 1)));
}

const TextureRegion kNothing;

/// The bitmap's opaque middle in fractions of the picture inside its `border`.
Rect OpaqueFractions(const Bitmap& bitmap, int border) {
    const Bitmap::Area& area = bitmap.opaqueMiddle;
    if (area.left >= area.right || area.top >= area.bottom) return {};
    const Vec2 size(bitmap.width - 2 * border, bitmap.height - 2 * border);
    return {Vec2(area.left - border, size.y - (area.bottom - border)) / size,
            Vec2(area.right - border, size.y - (area.top - border)) / size};
}

/// `inner`, in fractions of `outer`, as fractions of what `outer` is in.
Rect Within(const Rect& outer, const Rect& inner) {
    if (inner.IsEmpty()) return {};
    return {outer.min + inner.min * outer.Size(), outer.min + inner.max * outer.Size()};
}

/// The file's pixels that `part`, in fractions from the bottom left, covers: whole pixels, outward.
Bitmap::Area PixelsOf(const Rect& part, Vec2 filePixels) {
    const Vec2 low = glm::clamp(glm::floor(part.min * filePixels), Vec2(0), filePixels);
    const Vec2 high = glm::clamp(glm::ceil(part.max * filePixels), low + 1.f, filePixels);
    return {static_cast<int>(low.x), static_cast<int>(filePixels.y - high.y), static_cast<int>(high.x),
            static_cast<int>(filePixels.y - low.y)};
}

Rect FractionsOf(const Bitmap::Area& pixels, Vec2 filePixels) {
    return {Vec2(pixels.left, filePixels.y - pixels.bottom) / filePixels,
            Vec2(pixels.right, filePixels.y - pixels.top) / filePixels};
}

}  // namespace

bool Textures::LargeKey::Serves(const LargeKey& wanted) const {
    const auto scale = [](const LargeKey& key) {
        return Vec2(key.width, key.height) / Vec2(key.part.right - key.part.left, key.part.bottom - key.part.top);
    };
    const Vec2 ratio = scale(wanted) / scale(*this);
    return part.left <= wanted.part.left && part.top <= wanted.part.top && wanted.part.right <= part.right &&
           wanted.part.bottom <= part.bottom && glm::all(glm::lessThanEqual(ratio, Vec2(1.25f))) &&
           glm::all(glm::greaterThanEqual(ratio, Vec2(0.8f)));
}

bool Textures::BeginFrame(float windowPixelsPerUnit, bool waitForPictures) {
    windowPixelsPerUnit_ = windowPixelsPerUnit;
    waitForPictures_ = waitForPictures;
    busy_ = false;
    pending_ = 0;
    filledFirst_ = false;
    filledBytes_ = 0;
    asked_.clear();
    clock_.Tick(Time::UnscaledDelta());
    decoder_.DropUnclaimed(clock_.Now().seconds);
    std::erase_if(resting_, [this](const auto& seen) { return seen.second.last.frame < clock_.Now().frame - 1; });
    GiveUpLarge([](const FrameClock& clock, const FrameClock::Moment& lastDrawn) {
        return clock.Since(lastDrawn) > kIdleSeconds;
    });
    if (video_.texture && clock_.Since(video_.lastDrawn) > kIdleSeconds) {
        pool_.GiveUp(std::move(video_.texture));
        video_ = {};
    }

    // A denser window needs more room for the same screen.
    const auto mostPages = kMostPages * static_cast<std::size_t>(std::ceil(windowPixelsPerUnit * windowPixelsPerUnit));
    if (pages_.size() <= mostPages) return false;
    for (auto& page : pages_) pool_.GiveUp(std::move(page));
    pages_.clear();
    shelves_.clear();
    small_.clear();
    shadowed_.clear();
    white_.reset();
    ++atlasGeneration_;
    ++givenUp_;
    return true;
}

std::optional<Textures::SmallLevels> Textures::LevelsInAtlas(const Sprite& sprite, float pixelsPerUnit) const {
    const int restLevel = LevelFor(sprite, windowPixelsPerUnit_, kLevels);
    const float side = std::max(sprite.size.x, sprite.size.y) * sprite.density;
    if (std::ldexp(side, -restLevel) > kLargestInAtlas) return std::nullopt;
    const int drawn = std::max(LevelFor(sprite, pixelsPerUnit, kLevels),
                               std::ldexp(side, 1 - restLevel) > kLargestInAtlas ? restLevel : restLevel - 1);
    // One decoding serves every smaller size too, so a sprite that grows or shrinks never waits twice.
    return SmallLevels{drawn, std::min(drawn, restLevel)};
}

PictureDecoder::Order Textures::AtlasOrder(const Sprite& sprite, const SmallLevels& levels) {
    return {.sprite = &sprite, .level = levels.first, .levels = kLevels - levels.first, .bordered = true};
}

const TextureRegion* Textures::InAtlas(Levels& levels, const PictureDecoder::Order& asked, int drawn) {
    if (!levels[drawn]) {
        // Only the halvings not held yet.
        PictureDecoder::Order wanted = asked;
        while (wanted.levels > 1 && levels[wanted.level + wanted.levels - 1]) --wanted.levels;
        const PictureDecoder::Order order = decoder_.Covering(wanted);
        auto pictures = Decoded(order);
        if (!pictures) return nullptr;
        // Finer halvings decoded with these wait a while for a frame that draws them, as the page's larger one may
        // in the same frame, rather than taking room in the atlas.
        if (const int finer = wanted.level - order.level; finer > 0) {
            PictureDecoder::Order kept = order;
            kept.levels = finer;
            decoder_.Keep(kept, PictureDecoder::Pictures(std::make_move_iterator(pictures->begin()),
                                                         std::make_move_iterator(pictures->begin() + finer)));
        }
        for (int next = wanted.level; next < order.level + order.levels; ++next) {
            if (levels[next]) continue;
            levels[next] = AddBordered((*pictures)[next - order.level]);
            levels[next]->texels = Vec2(kPageSide);
        }
        decoder_.Discard(std::move(*pictures));
    }
    return &*levels[drawn];
}

const TextureRegion& Textures::OfSprite(const Sprite& sprite, float pixelsPerUnit, const Rect& part, Vec2 restSize) {
    const std::optional<SmallLevels> levels = LevelsInAtlas(sprite, pixelsPerUnit);
    asked_.push_back(
        levels ? PictureAsked{&sprite, pixelsPerUnit / windowPixelsPerUnit_}
               : PictureAsked{&sprite, pixelsPerUnit / windowPixelsPerUnit_, part, restSize / windowPixelsPerUnit_});
    if (!levels) {
        if (restSize == Vec2()) restSize = sprite.size * part.Size() * windowPixelsPerUnit_;
        return OfLargeSprite(sprite, part, restSize);
    }
    Levels& made = small_[sprite.index];
    if (const TextureRegion* region = InAtlas(made, AtlasOrder(sprite, *levels), levels->drawn)) return *region;
    // Drawn a little larger than the halving at hand, as a page grows a little too large as it opens: that halving
    // serves until the finer one is decoded.
    if (levels->drawn + 1 < kLevels && made[levels->drawn + 1]) return *made[levels->drawn + 1];
    ++pending_;
    return kNothing;
}

void Textures::GiveUpLarge(bool (*unused)(const FrameClock& clock, const FrameClock::Moment& lastDrawn)) {
    for (auto single = singles_.begin(); single != singles_.end();) {
        const bool idle = unused(clock_, single->second.lastDrawn);
        if (idle) {
            pool_.GiveUp(std::move(single->second.texture));
            ++givenUp_;
        }
        single = idle ? singles_.erase(single) : std::next(single);
    }
}

void Textures::ForgetForeseen(PictureDecoder::Drop drop) {
    decoder_.ForgetForeseen(drop);
    if (drop != PictureDecoder::Drop::Now) return;
    GiveUpLarge(
        [](const FrameClock& clock, const FrameClock::Moment& lastDrawn) { return !clock.IsThisFrame(lastDrawn); });
}

void Textures::Foresee(const PictureAsked& picture) {
    const Sprite& sprite = *picture.sprite;
    if (const auto levels = LevelsInAtlas(sprite, picture.scale * windowPixelsPerUnit_)) {
        const auto made = small_.find(sprite.index);
        if (made == small_.end() || !made->second[levels->drawn]) decoder_.Foresee(AtlasOrder(sprite, *levels));
    } else {
        const Vec2 units = picture.restSize == Vec2() ? sprite.size * picture.part.Size() : picture.restSize;
        const auto [wanted, order] = LargeOrder(sprite, picture.part, units * windowPixelsPerUnit_);
        if (!MadeFor(wanted).serving) decoder_.Foresee(order);
    }
    // What is held ahead has grown, so the textures kept give way at once.
    pool_.Trim(decoder_.AheadBytes());
}

const TextureRegion* Textures::OfShadowed(const Sprite& sprite, const Sprite& shadow, float opacity,
                                          float pixelsPerUnit) {
    // Drawn apart meanwhile, the two are asked for as they would be then.
    asked_.push_back({&sprite, pixelsPerUnit / windowPixelsPerUnit_});
    asked_.push_back({&shadow, pixelsPerUnit / windowPixelsPerUnit_});
    const std::optional<SmallLevels> levels = LevelsInAtlas(sprite, pixelsPerUnit);
    if (!levels) return nullptr;
    const ShadowedKey key{sprite.index, shadow.index,
                          static_cast<int>(std::lround(std::clamp(opacity, 0.f, 1.f) * 255))};
    if (!AtRest(key) && !shadowed_.contains(key)) return nullptr;
    // One a frame, and none in a frame that writes other pictures into the atlas, such as the frames of a deal.
    Levels& made = shadowed_[key];
    if (!made[levels->drawn] && busy_ && !waitForPictures_) return nullptr;
    // Only down to the halving drawn: a card at rest needs no other, and the atlas has room for fewer.
    const PictureDecoder::Order order{.sprite = &sprite,
                                      .level = levels->first,
                                      .levels = levels->drawn - levels->first + 1,
                                      .bordered = true,
                                      .under = &shadow,
                                      .underOpacity = key.opacity};
    return InAtlas(made, order, levels->drawn);
}

bool Textures::AtRest(const ShadowedKey& key) {
    // A still picture has no steps to wait for.
    if (waitForPictures_) return true;
    const FrameClock::Moment now = clock_.Now();
    Seen& seen = resting_.try_emplace(key, Seen{now, now}).first->second;
    if (seen.last.frame < now.frame - 1) seen.first = now;
    seen.last = now;
    return clock_.Since(seen.first) >= kRestingSeconds;
}

std::pair<Textures::LargeKey, PictureDecoder::Order> Textures::LargeOrder(const Sprite& sprite, const Rect& part,
                                                                          Vec2 restSize) {
    const Vec2 filePixels = glm::round(sprite.size * sprite.density);
    const Bitmap::Area pixels = PixelsOf(part, filePixels);
    const Rect held = FractionsOf(pixels, filePixels);
    const Vec2 size = glm::max(glm::round(restSize * held.Size() / part.Size()), Vec2(1));
    const LargeKey wanted{sprite.index, pixels, static_cast<int>(size.x), static_cast<int>(size.y)};
    return {wanted, {.sprite = &sprite, .part = pixels, .width = wanted.width, .height = wanted.height}};
}

Textures::Made Textures::MadeFor(const LargeKey& wanted) {
    // One that holds the part at nearly that size serves, so that a picture whose size is animated is not made
    // again each frame; and while a new one is decoded, as when the window is resized, any other does.
    Made made;
    for (auto single = singles_.lower_bound({wanted.sprite});
         single != singles_.end() && single->first.sprite == wanted.sprite; ++single) {
        if (!single->second.texture) continue;
        if (single->first.Serves(wanted)) return {.serving = &single->second};
        made.other = &single->second;
    }
    return made;
}

const TextureRegion& Textures::OfLargeSprite(const Sprite& sprite, const Rect& part, Vec2 restSize) {
    // Only what is shown, at the size that it is shown at: less to create, fill and filter.
    const auto [wanted, order] = LargeOrder(sprite, part, restSize);
    const auto drawn = [this](Single& single) -> const TextureRegion& {
        single.lastDrawn = clock_.Now();
        return single.region;
    };
    const Made made = MadeFor(wanted);
    if (made.serving) return drawn(*made.serving);
    Single& single = singles_[wanted];
    single.lastDrawn = clock_.Now();
    // Beyond the first, a window's worth a frame, so that a page whose pictures were all decoded ahead shows whole
    // in the frame of its tap, its backdrop and what it draws over it, without making that frame long.
    const Vec2 window = Screen::WindowSize();
    const std::size_t bytes = std::size_t{4} * wanted.width * wanted.height;
    const bool full = filledFirst_ && filledBytes_ + bytes > 4 * window.x * window.y && !waitForPictures_;
    // Put off, it is still decoded meanwhile, if it is not yet.
    if (full) decoder_.Ask(order);
    auto pictures = full ? std::nullopt : Decoded(order);
    if (!pictures && made.other) return drawn(*made.other);
    if (!pictures) {
        ++pending_;
        return kNothing;
    }
    Bitmap& bitmap = pictures->front();
    if (std::exchange(filledFirst_, true)) filledBytes_ += bytes;
    single.texture = CreateForPicture(bitmap.width, bitmap.height, sprite.opaque);
    SDL_UpdateTexture(single.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    single.coverage = std::move(bitmap.coverage);
    // The picture's corners, where the texture holds only the part `held`.
    const Rect held = FractionsOf(wanted.part, glm::round(sprite.size * sprite.density));
    const Vec2 from = held.min / held.Size();
    single.region = {.texture = single.texture.get(),
                     .bottomLeft = Vec2(-from.x, 1 + from.y),
                     .topRight = Vec2(1.f / held.Size().x - from.x, 1 - (1.f / held.Size().y - from.y)),
                     .opaque = sprite.opaque,
                     .opaqueMiddle = sprite.opaque ? held : Within(held, OpaqueFractions(bitmap, 0)),
                     .texels = Vec2(bitmap.width, bitmap.height),
                     .coverage = single.coverage ? &*single.coverage : nullptr};
    decoder_.Discard(std::move(*pictures));
    return single.region;
}

const TextureRegion& Textures::OfVideo(const VideoFrame& frame) {
    Single& single = video_;
    single.lastDrawn = clock_.Now();
    int width = 0;
    int height = 0;
    if (single.texture) SDL_QueryTexture(single.texture.get(), nullptr, nullptr, &width, &height);
    if (width != frame.width || height != frame.height) {
        pool_.GiveUp(std::move(single.texture));
        single = {.texture = Create(frame.width, frame.height, SDL_PIXELFORMAT_IYUV), .lastDrawn = clock_.Now()};
        single.region = {.texture = single.texture.get(), .opaque = true, .opaqueMiddle = Painter::kWholeSprite};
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
        white_->opaqueMiddle = Painter::kWholeSprite;
    }
    return *white_;
}

TextureRegion Textures::AddToAtlas(const Bitmap& bitmap) {
    return AddBordered(bitmap.Bordered());
}

std::optional<PictureDecoder::Pictures> Textures::Decoded(const PictureDecoder::Order& order) {
    auto pictures = decoder_.Take(order, waitForPictures_);
    if (pictures && pictures->empty()) {
        ReportMissingAsset(order.sprite->file);
        const Bitmap blank(1, 1);
        pictures->assign(order.levels, order.bordered ? blank.Bordered() : blank);
    }
    return pictures;
}

bool Textures::EndFrame(bool pageMayOpen) {
    // Not in a frame that draws anything new, as the frame of a tap that opens a page does; nor while no page can
    // open, as in a level, whose frames all move and which makes what it needs as it goes.
    if (busy_ || pending_ > 0) return false;
    if (!pageMayOpen) return true;
    // Each texture made takes most of a frame: one a frame, and a page only once the last is half full.
    const TexturePool::Size page{.width = kPageSide, .height = kPageSide};
    for (const TexturePool::Size& size :
         {lastPageUsedHeight_ > kPageSide / 2 ? page : TexturePool::Size{}, backdrop_}) {
        if (pool_.MakeSpare(size)) return false;
    }
    return true;
}

void Textures::ReleaseRetired() {
    // Pictures decoded ahead take the place of textures kept for reuse.
    pool_.Release(decoder_.AheadBytes());
}

TextureRegion Textures::AddBordered(const Bitmap& bordered) {
    if (std::max(bordered.width, bordered.height) > kPageSide) return {};
    Shelf& shelf = ShelfFor(bordered.width, bordered.height);
    const SDL_Rect place{shelf.usedWidth, shelf.top, bordered.width, bordered.height};
    busy_ = true;
    shelf.usedWidth += bordered.width;
    SDL_UpdateTexture(shelf.page, &place, bordered.pixels.data(), bordered.width * 4);
    return {.texture = shelf.page,
            .bottomLeft = Vec2(place.x + 1, place.y + place.h - 1) / Vec2(kPageSide),
            .topRight = Vec2(place.x + place.w - 1, place.y + 1) / Vec2(kPageSide),
            .opaqueMiddle = OpaqueFractions(bordered, 1)};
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

SdlPointer<SDL_Texture> Textures::Create(int width, int height, Uint32 format) {
    busy_ = true;
    return pool_.Take({format, width, height});
}

SdlPointer<SDL_Texture> Textures::CreateForPicture(int width, int height, bool opaque) {
    if (opaque && width * height > backdrop_.width * backdrop_.height) backdrop_ = {.width = width, .height = height};
    return Create(width, height);
}

}  // namespace engine
