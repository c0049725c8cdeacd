#pragma once

#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/geometry.h"

namespace engine {

/// One frame's triangles, in window pixels, gathered into as few draw calls as their order allows.
class DrawList {
public:
    void Clear();
    /// In world space; it holds for what is added from now on.
    void SetClip(const Rect& clip) { clip_ = clip; }
    const Rect& Clip() const { return clip_; }
    bool IsClippedAway(const Rect& worldBounds) const { return clip_.Intersection(worldBounds).IsEmpty(); }
    Vec2 ToWindow(Vec2 world) const { return toWindow_ * world; }
    float PixelsPerUnit() const { return toWindow_.xAxis.x; }
    std::size_t VertexCount() const { return vertices_.size(); }
    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }

    /// The vertices for further triangles go here, three each. `pixelForPixel` ones may be drawn unfiltered, when
    /// all of their draw call is.
    std::vector<SDL_Vertex>& TrianglesFor(SDL_Texture* texture, bool blended, bool pixelForPixel = false);
    /// The last six vertices are an upright rectangle, which hides whatever was added before under `hides`, in window
    /// pixels.
    void MarkRectangle(const Rect& hides);
    /// Leaves out what later rectangles hide, since without a graphics card every pixel drawn costs.
    void DropHidden();
    void Submit(SDL_Renderer* renderer) const;

private:
    struct Batch {
        SDL_Texture* texture;
        bool blended;
        bool pixelForPixel;
        Rect clip;
        std::size_t firstVertex;
    };

    struct Rectangle {
        std::size_t firstVertex;
        std::size_t batch;
        Rect hides;
    };

    /// In whole window pixels, as the renderer clips.
    Rect ClipInWindow(const Batch& batch) const;
    /// The pieces that each rectangle leaves to draw, and where each one's begin; false when nothing is hidden.
    bool LeftToDraw(std::vector<Rect>& pieces, std::vector<std::size_t>& firstPiece) const;
    /// Adds what a rectangle leaves to draw under what `hiding` covers: itself, its pieces, or nothing.
    void LeftOf(const Rectangle& rectangle, const Rect& bounds, const Rect& clip, std::span<const Rect> hiding,
                std::vector<Rect>& pieces) const;
    void Rebuild(const std::vector<Rect>& pieces, const std::vector<std::size_t>& firstPiece);

    Transform toWindow_;
    Rect clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Rectangle> rectangles_;
};

}  // namespace engine
