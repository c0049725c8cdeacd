/*
 * Every enabling overwrites one shared handle, which Main resolves; disabling a camera leaves it
 * set.
 */
#include "engine/scene/camera.h"

#include "engine/core/global.h"

namespace engine {
namespace {

struct MainCamera {
    Handle<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    return Global<MainCamera>().camera.Get();
}

void Camera::OnEnable() {
    Global<MainCamera>().camera = this;
}

}  // namespace engine
