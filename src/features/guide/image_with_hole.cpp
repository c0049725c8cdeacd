/*
 * Builds the meshes for an image with a rectangular hole. Draw sends the result of Frame to the
 * painter, which puts eight quads from AddQuad around the hole. RoundRect builds a filled shape
 * from the same fields instead.
 */
#include "features/guide/image_with_hole.h"

#include <algorithm>
#include <array>

#include <glm/trigonometric.hpp>

#include "engine/layout/attributes.h"

using namespace engine;

void ImageWithHole::Load(Attributes& attributes) {
    Image::Load(attributes);
    attributes.Read("hole-center", Center);
    attributes.Read("hole-width", Width);
    attributes.Read("hole-height", Height);
    attributes.Read("radius", Radius);
    attributes.Read("triangles", TriangleNum);
}

void ImageWithHole::Draw(Painter& painter, const Rect& rect) {
    const Mesh mesh = Frame(rect);
    painter.DrawMesh(GetSprite(), mesh.vertices, mesh.triangles);
}

ImageWithHole::Mesh ImageWithHole::Frame(const Rect& rect) const {
    const Rect hole = Rect::Around(Center, {Width, Height});
    // The default hole spans x 50 to 150 and y 0 to 200. In a rect from -300 to 300 the columns
    // are then cut at -300, 50, 150 and 300.
    const std::array stops = {rect.min, hole.min, hole.max, rect.max};
    std::array<Vec2, 4> uv{};
    if (const Sprite* sprite = GetSprite()) {
        const Insets& slices = sprite->slices;
        // The borders become fractions of the sprite: 20 on the left and 30 on the right of a 100
        // wide sprite cut it at 0, 0.2, 0.7 and 1. Without a sprite all coordinates stay 0.
        uv = {Vec2(0), Vec2(slices.left, slices.bottom) / sprite->size,
              1.f - Vec2(slices.right, slices.top) / sprite->size, Vec2(1)};
    }
    const auto cell = [](const auto& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    Mesh mesh;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x != 1 || y != 1) AddQuad(mesh, cell(stops, x, y), color, cell(uv, x, y));
        }
    }
    return mesh;
}

void ImageWithHole::AddQuad(Mesh& mesh, const Rect& place, Color color, const Rect& uv) {
    // Taken before the vertices are added, so the indices start at this quad's own: the second
    // quad uses 4, 5, 6 and 6, 7, 4.
    const int first = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i < 4; ++i) mesh.vertices.push_back({place.Corners()[i], uv.Corners()[i], color});
    for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(first + corner);
}

ImageWithHole::Mesh ImageWithHole::RoundRect(const Rect& rect) const {
    // Also keeps the division by the size below from meeting a zero.
    if (rect.IsEmpty()) return {};
    const Vec2 size = rect.Size();
    // Half the shorter side is the limit; beyond it the arcs' centres would pass each other.
    const float radius = std::clamp(Radius, 0.f, std::min(size.x, size.y) / 2);
    const int steps = std::max(TriangleNum, 1);
    Mesh mesh;
    const auto add = [&](Vec2 point) { mesh.vertices.push_back({point, (point - rect.min) / size, color}); };
    add(rect.Centre());
    // The corners run clockwise from the bottom left, whose arc starts straight down.
    float degrees = 270;
    for (const Vec2 centre : Rect{rect.min + radius, rect.max - radius}.Corners()) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::radians(degrees - 90.f * static_cast<float>(step) / static_cast<float>(steps));
            add(centre + radius * Vec2(glm::cos(angle), glm::sin(angle)));
        }
        degrees -= 90;
    }
    const int rim = static_cast<int>(mesh.vertices.size()) - 1;
    // A fan around vertex 0. Six steps give seven points per corner, so the rim is 28 and the last
    // triangle wraps from 28 back to 1.
    for (int i = 1; i <= rim; ++i) mesh.triangles.insert(mesh.triangles.end(), {0, i, i % rim + 1});
    return mesh;
}

Insets ImageWithHole::FitBorders(Insets borders, const Rect& rect) {
    const auto fit = [](float& one, float& other, float room) {
        // Borders of 30 and 60 in a room of 45 are halved to 15 and 30. The second test avoids
        // dividing by a sum of zero.
        const float scale = one + other > room && one + other > 0 ? room / (one + other) : 1;
        one *= scale;
        other *= scale;
    };
    fit(borders.left, borders.right, rect.Size().x);
    fit(borders.bottom, borders.top, rect.Size().y);
    return borders;
}
