#pragma once

#include <cstddef>

namespace engine {

/// What the renderer may hold beyond what its frames draw. The two share one bound: textures kept for reuse give way
/// to pictures decoded ahead, so that together they hold at most the larger of the two figures at any moment.
struct PictureBudget {
    /// Pictures decoded ahead of need, for the pages that a tap may open; none by default.
    std::size_t aheadBytes = 0;
    /// Textures given up and kept for the next picture of their size, since making one takes most of a frame.
    std::size_t keptTextureBytes = 32 << 20;
};

}  // namespace engine
