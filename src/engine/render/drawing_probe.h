#pragma once

#include <memory>
#include <vector>

#include "engine/render/picture_asked.h"

namespace engine {

/// Draws the scene as a window would, into no pixels, to learn what it draws: for tools, which need no display.
class DrawingProbe {
public:
    DrawingProbe();
    ~DrawingProbe();

    /// Draws a frame, waiting for every picture, and gives the pictures that it asked for.
    std::vector<PictureAsked> Draw();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
