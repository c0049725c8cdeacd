/*
 * Textures handed back wait in one list until `Release` moves them to the kept list, which `Trim`
 * cuts from its old end. `Take` empties the kept and spare lists before it creates anything,
 * matching size and format exactly.
 */
#include "engine/render/texture_pool.h"

#include <algorithm>
#include <iterator>

namespace engine {
std::size_t TexturePool::Size::Bytes() const {
    return static_cast<std::size_t>(width) * height * SDL_BYTESPERPIXEL(format);
}

SdlPointer<SDL_Texture> TexturePool::Take(Size size) {
    // Kept ones go first, so a spare is used up only when no kept one fits. Either still holds its
    // old pixels.
    for (auto* made : {&kept_, &spares_}) {
        const auto fits = std::ranges::find(*made, size, SizeOf);
        if (fits == made->end()) continue;
        SdlPointer<SDL_Texture> texture = std::move(*fits);
        made->erase(fits);
        return texture;
    }
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(renderer_, size.format, SDL_TEXTUREACCESS_STATIC, size.width, size.height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TexturePool::GiveUp(SdlPointer<SDL_Texture> texture) {
    if (texture) givenUp_.push_back(std::move(texture));
}

void TexturePool::Release(std::size_t reserved) {
    std::ranges::move(givenUp_, std::back_inserter(kept_));
    givenUp_.clear();
    Trim(reserved);
}

void TexturePool::Trim(std::size_t reserved) {
    // The `min` stops unsigned wraparound: 50 reserved of 30 gives 0, so all kept are freed.
    const std::size_t most = mostKeptBytes_ - std::min(reserved, mostKeptBytes_);
    std::size_t bytes = 0;
    for (const auto& texture : kept_) bytes += SizeOf(texture).Bytes();
    auto oldest = kept_.begin();
    // With 16, 4 and 4 MB kept and 10 allowed, only the 16 goes.
    for (; oldest != kept_.end() && bytes > most; ++oldest) bytes -= SizeOf(*oldest).Bytes();
    kept_.erase(kept_.begin(), oldest);
}

bool TexturePool::MakeSpare(Size size) {
    const auto holds = [&](const auto& textures) {
        return std::ranges::find(textures, size, SizeOf) != textures.end();
    };
    // Zero width means no size is wanted.
    if (size.width == 0 || holds(kept_) || holds(spares_)) return false;
    spares_.push_back(Take(size));
    return true;
}

TexturePool::Size TexturePool::SizeOf(const SdlPointer<SDL_Texture>& texture) {
    Size size;
    SDL_QueryTexture(texture.get(), &size.format, nullptr, &size.width, &size.height);
    return size;
}

}  // namespace engine
