#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/texture_region.h"

namespace engine {

class Textures;

struct Glyph {
    TextureRegion region;
    /// In em from the pen; empty for a blank.
    Rect box;
};

/// Letters, and their outlines, in the atlas at about the size at which they are drawn.
class Glyphs {
public:
    struct Size {
        int pixelsPerEm;
        int outlineHalfPixels;
    };

    explicit Glyphs(Textures& textures) : textures_(textures) {}

    /// Sizes come in steps, so that a text that grows does not fill the atlas.
    static Size SizeFor(float pixelsPerEm, float outlineInEm);
    const Glyph& Get(char32_t code, Size size);
    void Forget() { glyphs_.clear(); }

private:
    Glyph Make(char32_t code, Size size);

    Textures& textures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace engine
