#include "ui/widgets/touch.h"

#include "core/sound/sound_mgr.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "ui/ui_root.h"

using namespace engine;

void VelGraphicRaycaster::Raycast(Vec2 position, std::vector<Result>& resultAppendList) const {
    if (!Scene::Root().ContainsWorldPoint(position)) return;
    if (Node* hit = Input::HitTest(position, &GetNode()))
        resultAppendList.push_back({hit, GetNode().Get<Canvas>().order});
}

void CustomEventTrigger::OnPointerDown(const PointerEvent& event) {
    constexpr double kRearmSeconds = 2;
    if (Time::Now() < armedAt_) return;
    armedAt_ = Time::Now() + kRearmSeconds;
    SoundMgr::GetInstance().Play2DSound(AudioType::SClickBtn);
    onPress.Raise(event);
}

std::optional<Vec2> TouchPos::WorldPosition() {
    if (!Input::IsTouching() || UIRoot::JudgeTouchUI()) return std::nullopt;
    return Input::PointerPosition();
}
