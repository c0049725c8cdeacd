/*
 * Reads a material from its XML file and covers a rectangle with a colour except for a hole.
 * `Draw` turns the shader and its parameters into one or two `Hole`s, and `DrawAround` builds a
 * ring-shaped mesh about each and hands it to the painter. A hole with no radius becomes a plain
 * filled rectangle instead. Parameters are looked up by name at each draw, so a value set between
 * two draws shows in the second.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <numbers>

#include "engine/files/asset_cache.h"
#include "engine/layout/xml.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kSoftEdge = 14;
constexpr float kCornerRadius = 22;
constexpr int kStepsPerQuarter = 12;

/// A rounded rectangle; a circle when `radius` is its half size.
struct Hole {
    Vec2 centre;
    Vec2 halfSize;
    float radius;
};

/// Covers everything outside the hole, as three rings: clear at its rim, solid a little further out, and far away.
/// With a `neighbour`, it keeps to its own side of the line half way between the two.
void DrawAround(Painter& painter, const Hole& hole, float reach, Color color, std::optional<Vec2> neighbour = {}) {
    // Moves a point beyond the middle line straight back onto it: with centres at (0, 0) and (10,
    // 0), the point (8, 3) becomes (5, 3). Equal centres have no such line, and their zero
    // difference cannot be normalized.
    const auto ownSide = [&](Vec2 point) {
        if (!neighbour || *neighbour == hole.centre) return point;
        const Vec2 across = glm::normalize(*neighbour - hole.centre);
        return point - across * std::max(0.f, glm::dot(point - (hole.centre + *neighbour) / 2.f, across));
    };
    // How far the centres of the corner arcs lie from the hole's centre on each axis: zero for a
    // circle, whose four arcs share one centre.
    const Vec2 inner = glm::max(hole.halfSize - hole.radius, Vec2());
    constexpr Vec2 kQuarters[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vertex> vertices;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= kStepsPerQuarter; ++step) {
            // Each quarter includes both its end angles. Neighbouring quarters thus repeat an
            // angle about different arc centres, and the strip between those two spokes is a
            // straight side of the hole.
            const float angle = static_cast<float>(quarter * kStepsPerQuarter + step) * std::numbers::pi_v<float> /
                                (2 * kStepsPerQuarter);
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            const Vec2 rim = hole.centre + inner * kQuarters[quarter] + outwards * hole.radius;
            vertices.push_back({ownSide(rim), {}, color.WithAlpha(0)});
            vertices.push_back({ownSide(rim + outwards * kSoftEdge), {}, color});
            vertices.push_back({ownSide(rim + outwards * reach), {}, color});
        }
    }
    const int count = static_cast<int>(vertices.size());
    std::vector<int> triangles;
    for (int spoke = 0; spoke < count; spoke += 3) {
        // The last spoke joins the first: 4 quarters of 13 spokes make 156 vertices, and after 153
        // comes 0.
        const int next = (spoke + 3) % count;
        for (const int ring : {0, 1}) {
            triangles.insert(triangles.end(), {spoke + ring, spoke + ring + 1, next + ring + 1, next + ring + 1,
                                               next + ring, spoke + ring});
        }
    }
    painter.DrawMesh(nullptr, vertices, triangles);
}

}  // namespace

// Gives out a copy of the cached material, so that setting a parameter on it leaves the cached one
// as it was.
std::optional<Material> Material::Load(std::string_view path) {
    const Material* material =
        AssetCache<Material>::Load(path, [](const std::string& name) -> std::unique_ptr<Material> {
            const auto root = ReadXmlAsset(name);
            if (!root) return nullptr;
            auto read = std::make_unique<Material>();
            Attributes attributes = root->GetAttributes();
            attributes.ReadChoice(
                "shader", read->shader_,
                {{"rect-hole", Shader::RectHole}, {"circle-hole", Shader::CircleHole}, {"iris", Shader::Iris}});
            for (const auto& entry : root->attributes) {
                if (entry.name.starts_with('_')) attributes.Read(entry.name, read->parameters_[entry.name]);
            }
            attributes.RequireAllRead();
            return read;
        });
    return material ? std::optional(*material) : std::nullopt;
}

Vec2 Material::GetVector(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? Vec2() : found->second;
}

void Material::Draw(Painter& painter, const Rect& rect, Color color) const {
    const float diagonal = glm::length(rect.Size());
    const auto circle = [](Vec2 centre, float radius) { return Hole{centre, Vec2(radius), radius}; };
    Hole hole = circle(GetVector("_Center"), GetFloat("_Slider"));
    if (shader_ == Shader::Iris) {
        if (GetFloat("_Radius") >= 1) return;
        // A rectangle of 800 by 600 has a diagonal of 1000, so a `_Radius` of 0.5 makes a hole of
        // radius 250.
        hole = circle(rect.Centre(), GetFloat("_Radius") * diagonal / 2);
    } else if (shader_ == Shader::RectHole) {
        hole.halfSize = {GetFloat("_SliderX"), GetFloat("_SliderY")};
        // The arcs must fit the shorter side: half sizes of 100 and 10 give a radius of 10, and so
        // round ends.
        hole.radius = std::min({kCornerRadius, hole.halfSize.x, hole.halfSize.y});
    }
    if (hole.radius <= 0) return painter.DrawSprite(nullptr, rect, color);
    if (shader_ != Shader::CircleHole || GetFloat("_Slider1") <= 0) return DrawAround(painter, hole, diagonal, color);

    const Hole second = circle(GetVector("_Center1"), GetFloat("_Slider1"));
    // With distinct centres the two meshes meet at the middle line without overlapping, so a
    // translucent colour is not laid twice.
    DrawAround(painter, hole, diagonal, color, second.centre);
    DrawAround(painter, second, diagonal, color, hole.centre);
}

}  // namespace engine
