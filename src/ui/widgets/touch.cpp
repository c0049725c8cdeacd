/*
 * Decides what a touch reaches: the graphic of a layer that takes it, a trigger that may still be
 * waiting to rearm, or the world behind the pages.
 */
#include "ui/widgets/touch.h"

#include "core/sound/sound_mgr.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "ui/ui_root.h"

using namespace engine;

std::optional<Raycaster::Result> VelGraphicRaycaster::Raycast(Vec2 point,
                                                              std::span<const RaycastGraphic> graphics) const {
    if (graphics.empty() || !Scene::Root().ContainsWorldPoint(point)) return std::nullopt;
    const RaycastGraphic* top = nullptr;
    for (const RaycastGraphic& candidate : graphics) {
        // A depth of -1 keeps a graphic out of the choice altogether.
        if (!IsRaycastTarget(candidate) || candidate.depth == -1 || IsCulled(candidate)) continue;
        if (!RectContains(candidate, point) || !PassesOwnTest(candidate, point)) continue;
        // Of equal depths the first stays.
        if (!top || candidate.depth > top->depth) top = &candidate;
    }
    // Only the winner is tested for its facing, so a graphic that shows its back still covers
    // those beneath it.
    if (!top || FacesAway(*top)) return std::nullopt;
    return Result{top->placed->node, top->placed->order, top->depth};
}

void CustomEventTrigger::OnPointerDown(const PointerEvent& event) {
    constexpr double kRearmSeconds = 2;
    // After a press at 10 seconds the next counts from 12 on. One at 11.9 is dropped and does not
    // lengthen the wait.
    if (Time::Now() < armedAt_) return;
    armedAt_ = Time::Now() + kRearmSeconds;
    SoundMgr::GetInstance().Play2DSound(AudioType::SClickBtn);
    onPress.Raise(event);
}

std::optional<Vec2> TouchPos::WorldPosition() {
    if (!Input::IsTouching() || UIRoot::JudgeTouchUI()) return std::nullopt;
    return Input::PointerPosition();
}
