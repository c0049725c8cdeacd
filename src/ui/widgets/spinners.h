#pragma once

#include "engine/scene/component.h"

/// Turns its node like a wheel.
class WaiteRote : public engine::Component {
public:
    void Load(engine::Attributes& attributes) override;

    /// Degrees a second, counter-clockwise.
    float speed = 120;

private:
    void Update(float deltaTime) override;
};

/// Spins its node like a coin on a table. The scene is flat, so the turn shows as its width.
class Rotate : public engine::Component {
    void Start() override;
    void Update(float deltaTime) override;

    float angle = 0;
    float fullWidth_ = 1;
};

/// Keeps its node upright on the screen however its parents turn, as a prize stays readable on a turning wheel.
class Upright : public engine::Component {
    void LateUpdate() override;
};
