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

    /// The vertices for further triangles go here, three each. `pixelForPixel` ones may be drawn unfiltered, in a
    /// draw call of their own.
    std::vector<SDL_Vertex>& TrianglesFor(SDL_Texture* texture, bool blended, bool pixelForPixel = false);
    /// The last six vertices are an upright rectangle, which hides whatever was added before under `hides`, in window
    /// pixels.
    void MarkRectangle(const Rect& hides);
    /// Leaves out what later rectangles hide, since without a graphics card every pixel drawn costs.
    void DropHidden();
    /// Draws a run of pixel-for-pixel triangles filtered, with the calls before and after it, when it covers too few
    /// pixels to be worth a call of its own; call once the list is complete.
    void JoinSmallCalls();
    std::size_t Calls() const { return batches_.size(); }
    bool Unfiltered(std::size_t call) const { return batches_[call].pixelForPixel; }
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

    /// A run of pixel-for-pixel triangles smaller than this, in pixels, is drawn filtered with its neighbours, which
    /// costs less than a draw call.
    static constexpr float kWorthACall = 64 * 1024;

    static bool SameCall(const Batch& one, const Batch& other);
    /// The pixels that a call's triangles cover, counting overlaps again.
    float PixelsOf(std::size_t batch) const;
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
    /// What `Rebuild` fills, kept for its room.
    std::vector<SDL_Vertex> spareVertices_;
    std::vector<Batch> batches_;
    std::vector<Rectangle> rectangles_;
};

}  // namespace engine
