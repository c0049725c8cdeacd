#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/frame_clock.h"
#include "engine/render/letters_asked.h"
#include "engine/render/picture_asked.h"

namespace engine {

class Glyphs;
class Node;
class Textures;

/// A page that a button opens, and the pictures and letters that it draws as it opens and at rest, on a screen of one
/// size.
struct ForeseenPage {
    std::string page;
    /// Its path under the page that shows it.
    std::string button;
    /// In units.
    Vec2 screen{};
    std::vector<PictureAsked> pictures;
    std::vector<LettersAsked> letters;
    bool operator==(const ForeseenPage&) const = default;
};

/// A list of such pages, as a tool writes it from the pages as they draw: a line for each picture, then one for each
/// size of its letters, under the lines that name the columns of each. Its numbers read back as the very numbers
/// written. Throws `AssetError` on a line it cannot read; a sprite that is not there is a fault, and left out.
std::vector<ForeseenPage> ReadForeseenPages(std::string_view text);
/// The lines of the pictures and letters, without those of the columns.
std::string WriteForeseenPages(const std::vector<ForeseenPage>& pages);
inline constexpr std::string_view kForeseenColumns =
    "page\tbutton\tscreen\tsprite\tscale\tpart\trest\n"
    "page\tbutton\tscreen\tem\toutline\tletters";

/// Pages that `owner` can open. While `owner` is active, their pictures are decoded ahead, a page at a time in frames
/// with nothing else to do, and kept, so that each page shows at once when it opens; and again a while after the last,
/// for what has been drawn and given up since. Their letters are made meanwhile, a few a frame. Replaces what was
/// foreseen before.
void ForeseePages(const Node& owner, std::vector<ForeseenPage> pages);
/// Those of `listed` whose button shows under `owner`, as they were drawn on the screen nearest in shape to `screen`.
std::vector<ForeseenPage> PagesFor(const Node& owner, const std::vector<ForeseenPage>& listed, Vec2 screen);
/// `ForeseePages` with `PagesFor` this screen of the list in the asset `file`.
void ForeseeListedPages(const Node& owner, std::string_view file);
/// Whether pages are foreseen and their owner shows, so that a tap may open one.
bool PagesMayOpen();

/// The renderer's side of `ForeseePages`.
class Foresight {
public:
    /// Call once a frame. Asks `textures` to decode the next page foreseen ahead when the frame is `quiet`, and
    /// `glyphs` to make the next few of the pages' letters, and forgets what was decoded ahead once its owner is gone
    /// or has foreseen other pages. Once `textures` give up what they drew, the atlas included, the pages are
    /// foreseen over again.
    void Update(Textures& textures, Glyphs& glyphs, bool quiet);

    /// Each takes about a tenth of a millisecond, an outlined large one up to half.
    static constexpr int kLettersAFrame = 2;

private:
    static constexpr double kSecondsBetweenRounds = 2;

    /// From the first page, pictures and letters.
    void StartOver();
    /// Makes up to `kLettersAFrame` letters of `pages`, from where the frame before stopped.
    void MakeLetters(Glyphs& glyphs, const std::vector<ForeseenPage>& pages);

    int generation_ = 0;
    std::size_t next_ = 0;
    /// The page whose letters are made next, and its size.
    std::size_t lettersPage_ = 0;
    std::size_t lettersSize_ = 0;
    FrameClock::Moment roundEnded_;
    int givenUp_ = 0;
    bool holds_ = false;
};

}  // namespace engine
