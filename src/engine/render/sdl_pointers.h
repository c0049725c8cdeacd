/*
 * Lets SDL objects and SDL-allocated memory be owned by `std::unique_ptr`, with one deleter whose
 * overloads pick the matching release function.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace engine {

struct SdlRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // For strings that SDL allocated; `delete` would not match.
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlRelease>;

}  // namespace engine
