/*
 * Builds one frame's draw list with a software renderer over a one-pixel surface, then returns the
 * pictures and letters that the scene asked for.
 */
#include "engine/render/drawing_probe.h"

#include "engine/engine.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_pointers.h"

namespace engine {

// Order matters: each member is built from the one above it and, destroyed in reverse, goes before
// it.
struct DrawingProbe::Parts {
    SdlPointer<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlPointer<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    SceneRenderer scene{renderer.get(), Engine::GetConfig().pictures};
};

DrawingProbe::DrawingProbe() : parts_(std::make_unique<Parts>()) {}

DrawingProbe::~DrawingProbe() = default;

DrawingProbe::Asked DrawingProbe::Draw() {
    parts_->scene.BuildDrawList(SceneRenderer::Pictures::Wait);
    return {parts_->scene.PicturesAsked(), parts_->scene.AskedLetters()};
}

}  // namespace engine
