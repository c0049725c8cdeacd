#pragma once

#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/xml.h"

namespace engine {

class Glyphs;
class Node;
class Textures;
struct Sprite;

/// What a page's code shows once it opens, which its layout does not: the tree at `node`, a path in the layout, as it
/// lies there though it be hidden, as a pattern that the code copies is; or, with a `sprite`, only the node's image,
/// drawn with that sprite.
struct ShownByCode {
    std::string node;
    const Sprite* sprite = nullptr;
};

/// A page that can be opened: its layout, and what its code shows in it, the first to show first.
struct ForeseenPage {
    std::string layout;
    std::vector<ShownByCode> shown;
};

/// Pages that `owner` can open. While `owner` is active, their pictures are decoded ahead, a page at a time in frames
/// with nothing else to do, and kept, so that each page shows at once when it opens; and again a while after the last,
/// for what has been drawn and given up since. Replaces what was foreseen before.
void ForeseePages(const Node& owner, std::vector<ForeseenPage> pages);
/// Whether pages are foreseen and their owner shows, so that a tap may open one.
bool PagesMayOpen();

/// The renderer's side of `ForeseePages`.
class Foresight {
public:
    /// Call once a frame. Draws the next page foreseen for `textures` to decode ahead when the frame is `quiet`, and
    /// forgets what was decoded ahead once its owner is gone or has foreseen other pages. A page's layout that is not
    /// loaded yet is read on another thread first, and its tree made in a quiet frame of its own.
    void Update(Textures& textures, Glyphs& glyphs, bool quiet);

private:
    static constexpr int kFramesBetweenRounds = 120;

    std::string readPath_;
    std::future<std::optional<XmlElement>> read_;
    int generation_ = 0;
    std::size_t next_ = 0;
    int restedFrames_ = 0;
    bool holds_ = false;
};

}  // namespace engine
