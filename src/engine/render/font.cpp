/*
 * Measures letters and turns them into coverage bitmaps, all through one shared pair of faces.
 * Lengths are measured once per letter at a large size and cached, while bitmaps are made afresh
 * on each call. Both uses change the size of the same open font, so each asks `AtSize` for its
 * size before it calls SDL_ttf.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/global.h"
#include "engine/files/files.h"
#include "engine/render/sdl_pointers.h"

namespace engine::Font {
namespace {

/// Metrics come in whole pixels, so they are taken at a large size.
constexpr int kMeasuringSize = 1000;

struct Metrics {
    int minX = 0, maxY = 0, advance = 0;
};

class Face {
public:
    explicit Face(const char* file)
        : font_(TTF_OpenFont((AssetFolder() / file).c_str(), kMeasuringSize), TTF_CloseFont) {
        font_ ? TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE) : ReportMissingAsset(file);
    }

    bool Has(char32_t code) const { return font_ && TTF_GlyphIsProvided32(font_.get(), code); }

    /// Null when the file is missing.
    TTF_Font* AtSize(int size) {
        if (font_ && std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
        return font_.get();
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
    int size_ = kMeasuringSize;
};

struct Faces {
    Faces() {
        TTF_Init();
        main.emplace("Fonts/main.otf");
    }
    // The fonts must close while SDL_ttf still runs; left to themselves, the members would be
    // destroyed after this body, past `TTF_Quit`.
    ~Faces() {
        main.reset();
        fallback.reset();
        TTF_Quit();
    }

    // The fallback is opened only when a letter first needs it. A letter that neither face has
    // goes to the main one.
    Face& For(char32_t code) {
        if (main->Has(code)) return *main;
        if (!fallback) fallback.emplace("Fonts/fallback.ttc");
        return fallback->Has(code) ? *fallback : *main;
    }

    std::optional<Face> main;
    std::optional<Face> fallback;
    std::unordered_map<char32_t, Metrics> measured;
};

Metrics MetricsOf(TTF_Font* font, char32_t code) {
    Metrics metrics;
    if (font) TTF_GlyphMetrics32(font, code, &metrics.minX, nullptr, nullptr, &metrics.maxY, &metrics.advance);
    return metrics;
}

const Metrics& Measured(char32_t code) {
    Faces& faces = Global<Faces>();
    const auto [entry, isNew] = faces.measured.try_emplace(code);
    if (isNew) entry->second = MetricsOf(faces.For(code).AtSize(kMeasuringSize), code);
    return entry->second;
}

std::uint8_t Coverage(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// Without ink the bounds stay inside out: a blank 5 pixels wide gives a width of -1 + 1 - 5 = -5,
// which `SDL_RectEmpty` takes as empty.
SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (Coverage(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), y};
        }
    }
    return {min.x, min.y, max.x + 1 - min.x, max.y + 1 - min.y};
}

}  // namespace

float Advance(char32_t code) {
    return static_cast<float>(Measured(code).advance) / kMeasuringSize;
}

float CapHeight() {
    // At least 1, so that the height stays above zero, at 0.001 em, when the font is missing and
    // its metrics are all zero.
    return static_cast<float>(std::max(Measured('H').maxY, 1)) / kMeasuringSize;
}

std::optional<Raster> Rasterise(char32_t code, int pixelsPerEm) {
    TTF_Font* font = Global<Faces>().For(code).AtSize(pixelsPerEm);
    // A shaded glyph's palette index is its coverage.
    const SdlPointer<SDL_Surface> surface(
        font ? TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}) : nullptr);
    if (!surface) return std::nullopt;
    const SDL_Rect ink = InkOf(*surface);
    if (SDL_RectEmpty(&ink)) return std::nullopt;

    const Metrics metrics = MetricsOf(font, code);
    // The surface begins at the pen, or left of it for a letter that starts there, and its top is
    // at the ascent or at a taller letter's own top. With an ascent of 30 and ink from row 6, the
    // bitmap's top is 24.
    Raster raster{
        {ink.w, ink.h}, std::min(metrics.minX, 0) + ink.x, std::max(TTF_FontAscent(font), metrics.maxY) - ink.y};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) raster.bitmap.At(x, y).fill(Coverage(*surface, ink.x + x, ink.y + y));
    }
    return raster;
}

}  // namespace engine::Font
