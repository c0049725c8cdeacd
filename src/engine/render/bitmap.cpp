#include "engine/render/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/render/sdl_pointers.h"

namespace engine {

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
    if (surface && surface->format->palette)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    if (surface->format->Amask == 0) return bitmap;
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                half.At(x, y)[c] = (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4;
            }
        }
    }
    return half;
}

Bitmap Bitmap::Bordered() const {
    Bitmap bordered(width + 2, height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        bordered.At(0, y) = row[0];
        std::copy_n(row, width, &bordered.At(1, y));
        bordered.At(width + 1, y) = row[width - 1];
    }
    return bordered;
}

}  // namespace engine
