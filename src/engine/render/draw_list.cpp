/*
 * Gathers a frame's triangles in one vertex list, cut into batches that share a draw state, and
 * sends them to SDL in the order they were added. Clear starts a frame, TrianglesFor picks the
 * batch to append to, JoinSmallCalls may merge batches, and Submit draws them. A batch stores just
 * its first vertex and ends where the next begins, so vertices belong at the end of the list,
 * three to a triangle.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/scene/screen.h"

namespace engine {

void DrawList::Clear() {
    // Worked out anew each time, so a changed window size takes effect. The scale flips y, which
    // runs down in the window.
    toWindow_ = Transform::From(Screen::WorldToWindow({}), 0, Screen::WindowSize() / Screen::Size() * Vec2(1, -1));
    vertices_.clear();
    batches_.clear();
    rectangles_.clear();
}

std::vector<SDL_Vertex>& DrawList::TrianglesFor(SDL_Texture* texture, bool blended, bool pixelForPixel) {
    const Batch next{texture, blended, pixelForPixel, clip_, vertices_.size()};
    // The same state as the last batch simply carries on. A batch to which nothing is added stays
    // empty, and Submit passes over it.
    if (batches_.empty() || !SameCall(batches_.back(), next)) batches_.push_back(next);
    return vertices_;
}

// Leaves out the first vertex, which is where batches differ even when one call could draw both.
bool DrawList::SameCall(const Batch& one, const Batch& other) {
    return std::tie(one.texture, one.blended, one.pixelForPixel, one.clip) ==
           std::tie(other.texture, other.blended, other.pixelForPixel, other.clip);
}

float DrawList::PixelsOf(std::size_t batch) const {
    const std::size_t end = batch + 1 < batches_.size() ? batches_[batch + 1].firstVertex : vertices_.size();
    float pixels = 0;
    for (std::size_t v = batches_[batch].firstVertex; v + 2 < end; v += 3) {
        const SDL_FPoint a = vertices_[v].position, b = vertices_[v + 1].position, c = vertices_[v + 2].position;
        // Half the cross product is the triangle's area: (0, 0), (10, 0), (0, 10) gives 50.
        // Overlaps count twice and the clip is ignored.
        pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return pixels;
}

void DrawList::JoinSmallCalls() {
    // Filtering changes nothing that is drawn pixel for pixel, but a draw call may cost more than it saves.
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        Batch& batch = batches_[b];
        if (!batch.pixelForPixel || PixelsOf(b) >= kWorthACall) continue;
        Batch filtered = batch;
        filtered.pixelForPixel = false;
        // The batch before may have been switched to filtering earlier in this loop, so a chain of
        // small ones can join.
        const bool joinsBefore = b > 0 && SameCall(batches_[b - 1], filtered);
        const bool joinsAfter = b + 1 < batches_.size() && SameCall(batches_[b + 1], filtered);
        // Without a neighbour to join, switching would save no call.
        if (joinsBefore || joinsAfter) batch.pixelForPixel = false;
    }
    std::vector<Batch> joined;
    for (const Batch& batch : batches_) {
        // Leaving out a batch hands its vertices to the one before, which now ends later.
        if (joined.empty() || !SameCall(joined.back(), batch)) joined.push_back(batch);
    }
    batches_ = std::move(joined);
}

Rect DrawList::ClipInWindow(const Batch& batch) const {
    const Rect pixels = toWindow_.Bounds(batch.clip);
    // Rounds the edges rather than the size, so clips that share an edge meet without gap or
    // overlap.
    return {glm::round(pixels.min), glm::round(pixels.max)};
}

// Call it right after appending the six vertices of a rectangle, as it points back at them.
void DrawList::MarkRectangle(const Rect& hides) {
    rectangles_.push_back({vertices_.size() - 6, batches_.size() - 1, hides});
}

namespace {

/// A texture's filtering changes at once, not in turn with what is queued, so the queue is drawn first.
void SetScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (!texture || (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode)) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, mode);
}

}  // namespace

void DrawList::Submit(SDL_Renderer* renderer) const {
    // The colour already contains its alpha, so the source is added in full.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstVertex : vertices_.size();
        const Rect pixels = ClipInWindow(batch);
        const SDL_Rect clip{static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y),
                            static_cast<int>(pixels.max.x - pixels.min.x),
                            static_cast<int>(pixels.max.y - pixels.min.y)};
        if (SDL_RectEmpty(&clip) || end == batch.firstVertex) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureBlendMode(batch.texture, batch.blended ? premultiplied : SDL_BLENDMODE_NONE);
        SetScaleMode(renderer, batch.texture, batch.pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // Applies to batches without a texture, which have no blend mode of their own.
        SDL_SetRenderDrawBlendMode(renderer, premultiplied);
        SDL_RenderGeometry(renderer, batch.texture, vertices_.data() + batch.firstVertex,
                           static_cast<int>(end - batch.firstVertex), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
