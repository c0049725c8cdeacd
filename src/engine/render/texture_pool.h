#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/sdl_pointers.h"

namespace engine {

/// Textures made ahead and kept for reuse, since a software renderer takes most of a frame to create a large one,
/// nearly all of it the page faults of fresh memory.
class TexturePool {
public:
    struct Size {
        Uint32 format = SDL_PIXELFORMAT_RGBA32;
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
        std::size_t Bytes() const;
    };

    /// Keeps at most `mostKeptBytes` of what was given up.
    TexturePool(SDL_Renderer* renderer, std::size_t mostKeptBytes)
        : renderer_(renderer), mostKeptBytes_(mostKeptBytes) {}

    /// A kept or spare one of that size when there is one, else a new one.
    SdlPointer<SDL_Texture> Take(Size size);
    /// A list already built may still draw it, so it is kept only from the next `Release` on.
    void GiveUp(SdlPointer<SDL_Texture> texture);
    /// Call once no list shown draws what was given up: it is kept from now on, within `Trim`.
    void Release(std::size_t reserved);
    /// Frees the oldest kept beyond the budget less what is held elsewhere, `reserved` bytes. Call whenever that grows.
    void Trim(std::size_t reserved);
    /// Makes one of that size ahead, unless one is kept or spare already; true when it did.
    bool MakeSpare(Size size);

private:
    static Size SizeOf(const SdlPointer<SDL_Texture>& texture);

    SDL_Renderer* renderer_;
    std::size_t mostKeptBytes_;
    std::vector<SdlPointer<SDL_Texture>> givenUp_;
    /// Given up, and drawn by no list any more; the oldest first.
    std::vector<SdlPointer<SDL_Texture>> kept_;
    /// Made ahead. Neither the atlas's limit nor that of those kept counts them.
    std::vector<SdlPointer<SDL_Texture>> spares_;
};

}  // namespace engine
