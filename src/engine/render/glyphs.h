#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/frame_clock.h"
#include "engine/render/letter_picture.h"
#include "engine/render/letters_asked.h"
#include "engine/render/texture_region.h"

namespace engine {

class Textures;

struct Glyph {
    TextureRegion region;
    /// In em from the pen; empty for a blank.
    Rect box;
    /// What the region holds, for a text made into one picture.
    Ink ink;
};

/// Letters, and their outlines, in the atlas at about the size at which they are drawn.
class Glyphs {
public:
    struct Size {
        int pixelsPerEm;
        int outlineHalfPixels;
        /// As asked, for `Asked`.
        float askedPixelsPerEm = 0;
        float outlineInEm = 0;
    };

    explicit Glyphs(Textures& textures) : textures_(textures) {}

    /// Sizes come in steps, so that a text that grows does not fill the atlas.
    static Size SizeFor(float pixelsPerEm, float outlineInEm);
    /// The reference holds until `Forget`.
    const Glyph& Get(char32_t code, Size size);
    /// Makes those of `letters` not made yet, as this window draws them, at most `most`: how many it made.
    int Foresee(const LettersAsked& letters, int most);
    /// Every letter with ink asked for since `BeginFrame`, one at a time, in order, with repeats.
    const std::vector<LettersAsked>& Asked() const { return asked_; }
    /// When the atlas was emptied, which voids every region of it.
    void Forget();
    /// A `still` frame waits for its pictures, as one saved to a file does: it has no steps to wait for.
    void BeginFrame(bool still);
    bool Still() const { return still_; }
    /// The renderer's, on which a text rests.
    const FrameClock& Clock() const;

    /// Whether a text may be made into one picture in this frame: one a frame but for a still one, since each takes a
    /// little of the frame, and only within the room of the atlas kept for them, since none is given back before it
    /// is emptied.
    bool MayMakePicture() const;
    /// Void once the atlas is emptied, as any picture in it: see `Holds`.
    struct Picture {
        TextureRegion region;
        int generation;
    };
    Picture AddPicture(const Bitmap& picture);
    /// For a text larger than `kLargestPicture` on a side, which is drawn letter by letter: it is not worth its room.
    Picture NoPicture() const;
    bool Holds(const Picture& picture) const;

    static constexpr int kLargestPicture = 1024;

private:
    /// A sixteenth of an atlas page, about the texts of three islands: more makes the atlas grow a page sooner.
    static constexpr std::size_t kPictureRoom = std::size_t{256} * 1024;

    static std::uint64_t KeyOf(char32_t code, Size size);
    Glyph Make(char32_t code, Size size);

    Textures& textures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<LettersAsked> asked_;
    /// The pixels of text pictures written into the atlas since it was last emptied.
    std::size_t picturePixels_ = 0;
    std::optional<FrameClock::Moment> pictureMade_;
    bool still_ = false;
};

/// The size at which a window of `pixelsPerUnit` makes `letters`: its pixels to the em and half pixels of outline.
std::pair<int, int> SizeIn(const LettersAsked& letters, float pixelsPerUnit);
/// Gathers `asked` into `into`, each letter once for each size that a window of `pixelsPerUnit` makes.
void GatherLetters(std::vector<LettersAsked>& into, std::span<const LettersAsked> asked, float pixelsPerUnit);

}  // namespace engine
