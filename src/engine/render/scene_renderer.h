#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/glyphs.h"
#include "engine/render/textures.h"

namespace engine {

/// Draws the scene's graphics with one SDL renderer.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), glyphs_(textures_) {}

    void BuildDrawList();
    void Submit();

private:
    SDL_Renderer* renderer_;
    Textures textures_;
    Glyphs glyphs_;
    DrawList list_;
};

}  // namespace engine
