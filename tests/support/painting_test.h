#pragma once

#include "engine/render/glyphs.h"
#include "engine/render/sdl_pointers.h"
#include "engine/render/sprite.h"
#include "engine/render/textures.h"
#include "support/game_test.h"

/// A card's picture, and textures to draw it with, on a renderer of no window.
class PaintingTest : public GameTest {
protected:
    void SetUp() override {
        StartEngine();
        face = engine::Sprite::Find("GUI/Atlas/Card/p_hearts_7");
        ASSERT_TRUE(face);
    }

    const engine::Sprite* face = nullptr;
    const engine::SdlPointer<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    const engine::SdlPointer<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    engine::Textures textures{renderer.get()};
    engine::Glyphs glyphs{textures};
};
