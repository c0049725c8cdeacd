/*
 * Builds a draw list from the scene's nodes and hands it to SDL. Two lists take turns:
 * `BuildDrawList` fills `building_` and swaps it into `shown_` unless `FrameHold` keeps the frame
 * before, and `Submit` only ever draws `shown_`. `DrawNodes` does the drawing itself, setting the
 * painter's state anew for each graphic.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/drawing_order.h"
#include "engine/widgets/graphic.h"

namespace engine {
namespace {

// Null for a component that is disabled or no graphic, so it also serves as the test in
// `DrawNodes`' search.
Graphic* EnabledGraphic(const std::unique_ptr<Component>& component) {
    return component->IsEnabled() ? component->AsGraphic() : nullptr;
}

// Only an upright node counts: turned or slanted, its bounds would take in corners that it leaves
// uncovered. What its clip cuts off does not count either.
bool HidesScreen(const PlacedNode& placed, const Rect& screen) {
    const auto isOpaque = [](const auto& component) {
        const Graphic* graphic = EnabledGraphic(component);
        return graphic && graphic->IsOpaque();
    };
    const bool upright = placed.toWorld.xAxis.y == 0 && placed.toWorld.yAxis.x == 0;
    return placed.alpha >= 1 && upright && std::ranges::any_of(placed.node->Components(), isOpaque) &&
           placed.toWorld.Bounds(placed.rect).Intersection(placed.clip).Intersection(screen) == screen;
}

// A determinant of zero means a node flattened to no area.
bool IsDrawn(const PlacedNode& placed) {
    return placed.alpha > 0 && placed.toWorld.Determinant() != 0;
}

/// The first graphic drawn on the node after `placed`, if any, and where it is drawn.
std::pair<const Graphic*, const PlacedNode*> DrawnNext(std::span<const PlacedNode> nodes,
                                                       std::span<const PlacedNode>::iterator placed) {
    const auto next = std::next(placed);
    // Only the node directly after is looked at. If that one is not drawn, nothing is paired, even
    // when a later node would be.
    if (next == nodes.end() || !IsDrawn(*next)) return {};
    for (const auto& component : next->node->Components()) {
        if (const Graphic* graphic = EnabledGraphic(component)) return {graphic, &*next};
    }
    return {};
}

}  // namespace

void DrawNodes(std::span<const PlacedNode> nodes, Painter& painter) {
    // What a graphic drew together with itself.
    const Graphic* drawnAlready = nullptr;
    for (auto placed = nodes.begin(); placed != nodes.end(); ++placed) {
        if (!IsDrawn(*placed)) continue;
        const auto& components = placed->node->Components();
        // When no graphic is enabled this is `rend()`, but then the loop below skips each
        // component before `last` is read.
        const auto last = std::find_if(components.rbegin(), components.rend(), EnabledGraphic);
        for (const auto& component : components) {
            Graphic* graphic = EnabledGraphic(component);
            // The graphic drawn along with the one before is the first enabled one met afterwards,
            // so one look is enough, and the exchange clears the mark at once.
            if (!graphic || std::exchange(drawnAlready, nullptr) == graphic) continue;
            painter.SetClip(placed->clip);
            painter.transform = placed->toWorld;
            painter.alpha = placed->alpha;
            painter.brightness = placed->brightness;
            painter.blend = graphic->blend;
            // Only a node's last enabled graphic may be joined with the next node's first, or
            // graphics between the two would be drawn out of order.
            const auto [next, nextPlaced] =
                &component == &*last ? DrawnNext(nodes, placed) : std::pair<const Graphic*, const PlacedNode*>{};
            Guarded([&] {
                if (next && graphic->DrawWithNext(painter, placed->rect, *next, *nextPlaced)) {
                    // Set only once the joint drawing has succeeded; otherwise the next graphic
                    // still draws itself.
                    drawnAlready = next;
                } else {
                    graphic->Draw(painter, placed->rect);
                }
            });
        }
    }
}

// Incomplete frames at 10.0 and 10.3 seconds are held; one at 10.5 is let through and ends the
// hold, so the next incomplete frame starts a new one.
bool FrameHold::Holds(bool complete, const FrameClock& clock) {
    if (!complete && !since_) since_ = clock.Now();
    // After that, what is ready is shown.
    if (complete || clock.Since(*since_) >= kLongestSeconds) {
        since_.reset();
        return false;
    }
    return true;
}

void SceneRenderer::BuildDrawList(Pictures pictures) {
    building_.Clear();
    if (textures_.BeginFrame(building_.PixelsPerUnit(), pictures == Pictures::Wait)) glyphs_.Forget();
    glyphs_.BeginFrame(pictures == Pictures::Wait);
    const Rect screen = Rect::Around({}, Screen::Size());
    const Camera* camera = Camera::Main();
    const std::vector<PlacedNode> nodes = NodesInDrawingOrder(PlaceFor::Drawing);

    auto first = nodes.begin();
    if (!camera || camera->occlusionCulling) {
        // Half a unit is left off each side, so a background that falls just short of the screen's
        // edge still hides what is behind it.
        const Rect inner = Rect::Around({}, Screen::Size() - 1.f);
        const auto top =
            std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& placed) { return HidesScreen(placed, inner); });
        // `base()` points one past the node found, so the step back keeps that node itself: if
        // node 6 hides the screen, drawing starts at 6, not 7.
        if (top != nodes.rend()) first = std::prev(top.base());
    }

    Painter painter(building_, textures_, glyphs_);
    DrawNodes(std::span(first, nodes.end()), painter);

    // The effect gets a painter of its own, so that the last node's transform and alpha do not
    // carry over to it.
    if (camera && camera->effect) {
        Painter overAll(building_, textures_, glyphs_);
        building_.SetClip(screen);
        camera->effect->Draw(overAll, screen, kBlack);
    }

    building_.DropHidden();
    building_.JoinSmallCalls();
    complete_ = textures_.Pending() == 0;
    foresight_.Update(textures_, glyphs_, textures_.EndFrame(PagesMayOpen()));
    // A held list is thrown away by the next build. Retired textures are released only after the
    // swap, once the list shown until then can no longer be submitted.
    if (hold_.Holds(complete_, textures_.Clock())) return;
    std::swap(shown_, building_);
    textures_.ReleaseRetired();
}

void SceneRenderer::Submit() {
    SDL_SetRenderDrawColor(renderer_, 12, 36, 74, 255);
    SDL_RenderClear(renderer_);
    shown_.Submit(renderer_);
}

}  // namespace engine
