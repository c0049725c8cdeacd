#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/screen.h"

namespace engine {

/// The view of the scene. It always shows the whole screen; a scene without one is drawn with these defaults.
class Camera : public Component {
public:
    /// The camera that was enabled last, or null.
    static Camera* Main();

    /// Screen points are in units from the bottom left.
    static Vec2 WorldToScreen(Vec2 point) { return point + Screen::Size() / 2.f; }
    static Vec2 ScreenToWorld(Vec2 point) { return point - Screen::Size() / 2.f; }

    /// Skip what lies under an opaque picture that fills the screen.
    bool occlusionCulling = true;
    /// Drawn in black over the finished picture.
    std::optional<Material> effect;

private:
    void OnEnable() override;
};

}  // namespace engine
