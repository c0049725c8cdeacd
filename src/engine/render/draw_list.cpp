#include "engine/render/draw_list.h"

#include "engine/scene/screen.h"

namespace engine {

void DrawList::Clear() {
    toWindow_ = Transform::From(Screen::WorldToWindow({}), 0, Screen::WindowSize() / Screen::Size() * Vec2(1, -1));
    vertices_.clear();
    batches_.clear();
}

std::vector<SDL_Vertex>& DrawList::TrianglesFor(SDL_Texture* texture, bool blended) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture != texture || last->blended != blended || last->clip != clip_) {
        batches_.push_back({texture, blended, clip_, vertices_.size()});
    }
    return vertices_;
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstVertex : vertices_.size();
        const Rect pixels = toWindow_.Bounds(batch.clip);
        const glm::ivec2 min = glm::round(pixels.min);
        const glm::ivec2 max = glm::round(pixels.max);
        const SDL_Rect clip{min.x, min.y, max.x - min.x, max.y - min.y};
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureBlendMode(batch.texture, batch.blended ? premultiplied : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(renderer, premultiplied);
        SDL_RenderGeometry(renderer, batch.texture, vertices_.data() + batch.firstVertex,
                           static_cast<int>(end - batch.firstVertex), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
