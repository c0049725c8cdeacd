#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/frame_clock.h"
#include "engine/render/picture_asked.h"
#include "engine/render/picture_budget.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sdl_pointers.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_pool.h"
#include "engine/render/texture_region.h"

namespace engine {

struct VideoFrame;

/// The pictures that the renderer holds. Small ones share atlas pages, each in several halvings, since the renderer
/// has no mipmaps. A large one has a texture of its own, which is given up soon after it was last drawn.
///
/// Pictures are decoded on worker threads. Until one is ready, it draws nothing, and counts as pending.
///
/// Its textures come from a `TexturePool`: while a tap may open a page, a frame with nothing else to do makes a spare
/// backdrop, and a spare atlas page once the last is half full, for that page.
class Textures {
public:
    explicit Textures(SDL_Renderer* renderer, const PictureBudget& budget = {})
        : pool_(renderer, budget.keptTextureBytes), decoder_(budget.aheadBytes) {}

    /// True when the atlas had grown too large and was emptied, which voids every region handed out so far. With
    /// `waitForPictures`, this frame waits for each picture that it draws, and none is pending.
    bool BeginFrame(float windowPixelsPerUnit, bool waitForPictures);
    /// Pictures drawn since `BeginFrame` that are still being decoded.
    int Pending() const { return pending_; }
    /// Call once the frame's list is built. A frame that drew nothing new makes a texture ahead of need, while a tap
    /// may open a page; true when it had nothing to do.
    bool EndFrame(bool pageMayOpen);
    /// Keeps or frees the textures that were replaced or dropped since the last call. A list that was built before
    /// then still draws them, so call this once it is no longer shown.
    void ReleaseRetired();

    /// A large picture's texture holds just the `part` that is drawn, at `restSize`, its size in window pixels when
    /// not animated; by default, its own size.
    const TextureRegion& OfSprite(const Sprite& sprite, float pixelsPerUnit, const Rect& part = {{0, 0}, {1, 1}},
                                  Vec2 restSize = {});
    /// A small picture drawn over the middle of `shadow`, both at their own sizes, as one picture: null until the
    /// shadow has kept its `opacity` for `kRestingSeconds`, since one that fades would need a picture at each step, and
    /// while the picture is decoded. Meanwhile the two are drawn apart, which looks the same.
    const TextureRegion* OfShadowed(const Sprite& sprite, const Sprite& shadow, float opacity, float pixelsPerUnit);
    const TextureRegion& OfVideo(const VideoFrame& frame);
    const TextureRegion& White();
    TextureRegion AddToAtlas(const Bitmap& bitmap);
    /// Grows whenever the atlas is emptied.
    int AtlasGeneration() const { return atlasGeneration_; }
    /// Grows whenever pictures drawn before are given up: what a page foreseen draws may need decoding ahead again.
    int GivenUp() const { return givenUp_; }
    /// As `BeginFrame` was given it.
    float WindowPixelsPerUnit() const { return windowPixelsPerUnit_; }
    /// Ticks with each `BeginFrame`.
    const FrameClock& Clock() const { return clock_; }

    /// Every picture asked for since `BeginFrame`, in order, with repeats.
    const std::vector<PictureAsked>& Asked() const { return asked_; }
    /// Decodes the picture ahead, as this window would draw it, and keeps it until it is drawn: nothing is made, shown
    /// or waited for.
    void Foresee(const PictureAsked& picture);
    /// With `Now`, as when a new scene shows, the textures of large pictures that this frame does not draw are given up
    /// too: they were what went before.
    void ForgetForeseen(PictureDecoder::Drop drop);
    std::size_t AheadBytes() const { return decoder_.AheadBytes(); }

private:
    static constexpr int kLevels = 4;
    /// See `OfShadowed`.
    static constexpr double kRestingSeconds = 1.0 / 6;
    /// A large picture that the frames drawn over this long have not drawn gives up its texture.
    static constexpr double kIdleSeconds = 1.5;

    using Levels = std::array<std::optional<TextureRegion>, kLevels>;
    /// The halvings of an atlas picture: the one drawn, and the first decoded.
    struct SmallLevels {
        int drawn, first;
    };
    struct ShadowedKey {
        int sprite, shadow, opacity;
        auto operator<=>(const ShadowedKey&) const = default;
    };
    /// When a shadow was first drawn at one opacity, in the frames since without a pause, and the last of them.
    struct Seen {
        FrameClock::Moment first, last;
    };

    struct Shelf {
        SDL_Texture* page;
        int top, height, usedWidth;
    };
    struct Single {
        SdlPointer<SDL_Texture> texture;
        TextureRegion region;
        /// Which video frame it holds.
        std::int64_t content = -1;
        std::optional<Coverage> coverage;
        FrameClock::Moment lastDrawn;
    };
    /// A large picture's part at one size.
    struct LargeKey {
        int sprite;
        Bitmap::Area part;
        int width, height;
        auto operator<=>(const LargeKey&) const = default;
        /// Whether its texture can draw `wanted`: all of its part, enlarged or shrunk by at most a quarter.
        bool Serves(const LargeKey& wanted) const;
    };

    /// None for a picture too large for the atlas.
    std::optional<SmallLevels> LevelsInAtlas(const Sprite& sprite, float pixelsPerUnit) const;
    static PictureDecoder::Order AtlasOrder(const Sprite& sprite, const SmallLevels& levels);
    /// A large picture's part at `restSize` window pixels, and how it is decoded.
    static std::pair<LargeKey, PictureDecoder::Order> LargeOrder(const Sprite& sprite, const Rect& part, Vec2 restSize);
    /// The textures made of a large picture: one that can draw `wanted`, else any other, to draw meanwhile.
    struct Made {
        Single* serving = nullptr;
        Single* other = nullptr;
    };
    Made MadeFor(const LargeKey& wanted);
    /// The halving `drawn` of `levels`, which `asked` decodes from its first on, or an order that holds its halvings;
    /// null while it is decoded.
    const TextureRegion* InAtlas(Levels& levels, const PictureDecoder::Order& asked, int drawn);
    bool AtRest(const ShadowedKey& key);
    /// Gives up the textures of large pictures for which `unused` holds, given when each was last drawn.
    void GiveUpLarge(bool (*unused)(const FrameClock& clock, const FrameClock::Moment& lastDrawn));
    const TextureRegion& OfLargeSprite(const Sprite& sprite, const Rect& part, Vec2 restSize);
    /// Empty while it is being decoded.
    std::optional<PictureDecoder::Pictures> Decoded(const PictureDecoder::Order& order);
    TextureRegion AddBordered(const Bitmap& bordered);
    Shelf& ShelfFor(int width, int height);
    SdlPointer<SDL_Texture> Create(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA32);
    SdlPointer<SDL_Texture> CreateForPicture(int width, int height, bool opaque);

    TexturePool pool_;
    float windowPixelsPerUnit_ = 1;
    FrameClock clock_;
    std::vector<SdlPointer<SDL_Texture>> pages_;
    std::vector<Shelf> shelves_;
    int lastPageUsedHeight_ = 0;
    int atlasGeneration_ = 0;
    int givenUp_ = 0;
    std::unordered_map<int, Levels> small_;
    std::map<ShadowedKey, Levels> shadowed_;
    std::map<ShadowedKey, Seen> resting_;
    std::map<LargeKey, Single> singles_;
    Single video_;
    std::optional<TextureRegion> white_;
    /// The size of the largest opaque picture with a texture of its own: most likely a backdrop, as is the next page's.
    TexturePool::Size backdrop_;
    /// Whether this frame created a texture or wrote into the atlas, since `BeginFrame`.
    bool busy_ = false;
    /// Whether this frame filled the texture of a large picture, and what it filled into those of others since.
    bool filledFirst_ = false;
    std::size_t filledBytes_ = 0;
    bool waitForPictures_ = false;
    std::vector<PictureAsked> asked_;
    int pending_ = 0;
    /// Last, so that its workers stop first.
    PictureDecoder decoder_;
};

}  // namespace engine
