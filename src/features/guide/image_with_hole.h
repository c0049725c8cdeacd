#pragma once

#include <vector>

#include "engine/widgets/image.h"

/// An image drawn as a frame around a rectangular hole: the sprite's slices, without the middle one.
class ImageWithHole : public engine::Image {
public:
    struct Mesh {
        std::vector<engine::Vertex> vertices;
        std::vector<int> triangles;
    };

    /// Those of an image, and `hole-center`, `hole-width`, `hole-height`, `radius` and `triangles`.
    void Load(engine::Attributes& attributes) override;
    void Draw(engine::Painter& painter, const engine::Rect& rect) override;
    bool IsOpaque() const override { return false; }

    /// Eight quads. Nothing keeps the hole inside `rect`.
    Mesh Frame(const engine::Rect& rect) const;
    /// All of `rect`, with round corners and no hole.
    Mesh RoundRect(const engine::Rect& rect) const;
    static void AddQuad(Mesh& mesh, const engine::Rect& place, engine::Color color, const engine::Rect& uv);
    /// Scales opposite borders down together where they would overlap.
    static engine::Insets FitBorders(engine::Insets borders, const engine::Rect& rect);

    engine::Vec2 Center{100, 100};
    float Width = 100;
    float Height = 200;
    float Radius = 0;
    int TriangleNum = 6;  ///< For each round corner.
};
