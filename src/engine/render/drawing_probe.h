#pragma once

#include <memory>
#include <vector>

#include "engine/render/letters_asked.h"
#include "engine/render/picture_asked.h"

namespace engine {

/// Draws the scene as a window would, into no pixels, to learn what it draws: for tools, which need no display.
class DrawingProbe {
public:
    DrawingProbe();
    ~DrawingProbe();

    /// What a frame asked for.
    struct Asked {
        std::vector<PictureAsked> pictures;
        /// One at a time: see `GatherLetters`.
        std::vector<LettersAsked> letters;
    };
    /// Draws a frame, waiting for every picture, and gives what it asked for.
    Asked Draw();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
