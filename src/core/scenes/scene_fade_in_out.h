#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

/// A wipe for the camera on its node: an iris that closes on the picture, waits, and opens again.
class SceneFadeInOut : public engine::Component {
public:
    /// `aciton` runs while the screen is covered, and `compele` at the end. Either may be empty.
    void StartFadeScene(std::function<void()> aciton, std::function<void()> compele);

    /// Radii a second.
    float ChangeSpeed = 3;
    float waitTime = 0.5f;

private:
    void Awake() override;
    engine::Routine Wipe(std::function<void()> covered, std::function<void()> finished);
    engine::Material& Iris() const;
    void ChangeRadius(float speed);

    engine::RoutineHandle wipe_;
};
