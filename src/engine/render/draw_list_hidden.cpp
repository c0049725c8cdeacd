// What a frame's list leaves out because later opaque rectangles hide it.
#include <algorithm>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

Rect QuadBounds(const SDL_Vertex* quad) {
    Rect bounds{Vec2(quad->position.x, quad->position.y), Vec2(quad->position.x, quad->position.y)};
    for (const SDL_Vertex* vertex = quad; vertex != quad + 6; ++vertex) {
        const Vec2 at(vertex->position.x, vertex->position.y);
        bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
    }
    return bounds;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.IsEmpty() || (outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
                               inner.max.y <= outer.max.y);
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0.f : rect.Size().x * rect.Size().y;
}

bool SameColourQuad(const SDL_Vertex* quad) {
    return std::all_of(quad, quad + 6, [&](const SDL_Vertex& vertex) {
        return std::memcmp(&vertex.color, &quad->color, sizeof vertex.color) == 0;
    });
}

/// A hidden part worth cutting out of a large rectangle, in pixels; a small one needs a quarter of itself hidden.
constexpr float kWorthCutting = 128 * 128;
/// A rectangle this large is cut around several hidden parts, as a backdrop is around the land drawn over it; a
/// smaller one around one at most. Each cut adds up to three pieces.
constexpr float kLargeRectangle = 256 * 256;
constexpr int kMostCuts = 8;

/// Adds what of `bounds` nothing in `hiding` covers: itself, or the pieces around the largest hidden part, along
/// whole pixels, so that every pixel left is drawn as before.
void CutUp(const Rect& bounds, const Rect& clip, std::span<const Rect> hiding, int& cuts, std::vector<Rect>& pieces) {
    const Rect shown = bounds.Intersection(clip);
    const Rect* largest = nullptr;
    float largestSize = 0;
    for (const Rect& by : hiding) {
        const float covered = AreaOf(by.Intersection(bounds));
        if (covered <= 0) continue;
        if (Encloses(by, shown)) return;
        if (covered > largestSize) std::tie(largest, largestSize) = std::pair(&by, covered);
    }
    if (!largest || cuts == 0 || largestSize < std::min(AreaOf(bounds) / 4, kWorthCutting)) {
        pieces.push_back(bounds);
        return;
    }
    --cuts;
    const Rect cut = largest->Intersection(bounds);
    const Rect around[] = {{{cut.max.x, cut.min.y}, {bounds.max.x, cut.max.y}},
                           {{bounds.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                           {{bounds.min.x, cut.max.y}, bounds.max},
                           {bounds.min, {bounds.max.x, cut.min.y}}};
    for (const Rect& piece : around) {
        if (!piece.IsEmpty()) CutUp(piece, clip, hiding, cuts, pieces);
    }
}

/// The pieces of a rectangle, each with the picture coordinates that it had in the whole.
void PushPieces(const SDL_Vertex* quad, std::span<const Rect> pieces, std::vector<SDL_Vertex>& kept) {
    // The picture's coordinates are a linear function of the position over the whole rectangle.
    const SDL_Vertex& a = quad[0];
    const SDL_Vertex& c = quad[2];
    const glm::dvec2 from(a.position.x, a.position.y);
    const glm::dvec2 span = glm::dvec2(c.position.x, c.position.y) - from;
    const glm::dvec2 uvFrom(a.tex_coord.x, a.tex_coord.y);
    const glm::dvec2 uvSpan = glm::dvec2(c.tex_coord.x, c.tex_coord.y) - uvFrom;
    const auto at = [&](float x, float y) {
        const glm::dvec2 uv = uvFrom + (glm::dvec2(x, y) - from) / span * uvSpan;
        return SDL_Vertex{{x, y}, a.color, {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
    };
    for (const Rect& piece : pieces) {
        const SDL_Vertex corners[] = {at(piece.min.x, piece.min.y), at(piece.max.x, piece.min.y),
                                      at(piece.max.x, piece.max.y), at(piece.min.x, piece.max.y)};
        for (const int corner : {0, 1, 2, 2, 3, 0}) kept.push_back(corners[corner]);
    }
}

}  // namespace

void DrawList::DropHidden() {
    if (rectangles_.empty()) return;
    std::vector<Rect> pieces;
    std::vector<std::size_t> firstPiece(rectangles_.size() + 1);
    if (LeftToDraw(pieces, firstPiece)) Rebuild(pieces, firstPiece);
    rectangles_.clear();
}

bool DrawList::LeftToDraw(std::vector<Rect>& pieces, std::vector<std::size_t>& firstPiece) const {
    // From the front: what each rectangle leaves to draw, in pieces; none when it is wholly hidden.
    std::vector<Rect> hiding;
    bool changed = false;
    // Rectangles come in runs of one call, which share its clip.
    std::size_t clipped = batches_.size();
    Rect clip;
    for (std::size_t r = rectangles_.size(); r-- > 0;) {
        const Rectangle& rectangle = rectangles_[r];
        if (std::exchange(clipped, rectangle.batch) != rectangle.batch) clip = ClipInWindow(batches_[rectangle.batch]);
        const Rect bounds = QuadBounds(&vertices_[rectangle.firstVertex]);
        // Pieces are gathered from the back, and reversed at the end.
        const std::size_t before = pieces.size();
        LeftOf(rectangle, bounds, clip, hiding, pieces);
        changed = changed || pieces.size() != before + 1 || pieces.back() != bounds;
        firstPiece[r] = pieces.size() - before;
        if (!rectangle.hides.IsEmpty()) hiding.push_back(rectangle.hides.Intersection(clip));
    }
    if (!changed) return false;
    std::ranges::reverse(pieces);
    // From counts to where each rectangle's pieces begin.
    std::size_t at = 0;
    for (std::size_t& first : firstPiece) at += std::exchange(first, at);
    return true;
}

void DrawList::LeftOf(const Rectangle& rectangle, const Rect& bounds, const Rect& clip, std::span<const Rect> hiding,
                      std::vector<Rect>& pieces) const {
    // A blend of colours would change where it is cut, so it is only ever left out whole.
    int cuts =
        !SameColourQuad(&vertices_[rectangle.firstVertex]) ? 0 : (AreaOf(bounds) >= kLargeRectangle ? kMostCuts : 1);
    CutUp(bounds, clip, hiding, cuts, pieces);
}

void DrawList::Rebuild(const std::vector<Rect>& pieces, const std::vector<std::size_t>& firstPiece) {
    std::vector<SDL_Vertex>& kept = spareVertices_;
    kept.clear();
    std::size_t next = 0;
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        const std::size_t end = b + 1 < batches_.size() ? batches_[b + 1].firstVertex : vertices_.size();
        std::size_t v = batches_[b].firstVertex;
        batches_[b].firstVertex = kept.size();
        while (v < end) {
            if (next == rectangles_.size() || rectangles_[next].firstVertex != v) {
                kept.push_back(vertices_[v++]);
                continue;
            }
            const std::span left(pieces.begin() + static_cast<std::ptrdiff_t>(firstPiece[next]),
                                 pieces.begin() + static_cast<std::ptrdiff_t>(firstPiece[next + 1]));
            ++next;
            if (left.size() == 1 && left.front() == QuadBounds(&vertices_[v])) {
                kept.insert(kept.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(v),
                            vertices_.begin() + static_cast<std::ptrdiff_t>(v + 6));
            } else {
                PushPieces(&vertices_[v], left, kept);
            }
            v += 6;
        }
    }
    std::swap(vertices_, kept);
}

}  // namespace engine
