/*
 * Runs the wipe as one routine that moves the radius stored in the camera's material, frame by
 * frame. `Awake` provides that material, so it must have run before a fade starts.
 */
#include "core/scenes/scene_fade_in_out.h"

#include "core/sound/sound_mgr.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr std::string_view kRadius = "_Radius";
constexpr float kOpenRadius = 1.5f;

}  // namespace

void SceneFadeInOut::Awake() {
    auto& camera = GetNode().Get<Camera>();
    camera.occlusionCulling = true;
    if (!camera.effect) camera.effect = Material::Load("MyShader/BlackScreen");
}

void SceneFadeInOut::StartFadeScene(std::function<void()> aciton, std::function<void()> compele) {
    SoundMgr::GetInstance().Play2DSound(AudioType::STranScence);
    // Two wipes would pull the same radius in opposite directions. Callbacks that the stopped one
    // had not reached are dropped, and the new one goes on from the current radius.
    wipe_.Stop();
    wipe_ = StartRoutine(*this, Wipe(std::move(aciton), std::move(compele)));
}

Routine SceneFadeInOut::Wipe(std::function<void()> covered, std::function<void()> finished) {
    // From 1.5 at 3 a second, closing takes about half a second. `ChangeSpeed` must be positive,
    // or neither loop ends.
    while (Iris().GetFloat(kRadius) >= 0) {
        ChangeRadius(-ChangeSpeed);
        co_await NextFrame();
    }
    if (covered) covered();
    co_await Seconds(waitTime);
    while (Iris().GetFloat(kRadius) <= kOpenRadius) {
        ChangeRadius(ChangeSpeed);
        co_await NextFrame();
    }
    GetNode().Get<Camera>().occlusionCulling = false;
    co_await NextFrame();
    if (finished) finished();
}

Material& SceneFadeInOut::Iris() const {
    return GetNode().Get<Camera>().effect.value();
}

void SceneFadeInOut::ChangeRadius(float speed) {
    Iris().SetFloat(kRadius, Iris().GetFloat(kRadius) + speed * Time::Delta());
}
