/*
 * Turns nodes a little each frame, by speed times frame time so that the pace does not hang on the
 * frame rate, or cancels a parent's turn.
 */
#include "ui/widgets/spinners.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/layout/attributes.h"
#include "engine/scene/node.h"

void WaiteRote::Load(engine::Attributes& attributes) {
    attributes.Read("speed", speed);
}

void WaiteRote::Update(float deltaTime) {
    GetNode().SetAngle(std::fmod(GetNode().Angle() + speed * deltaTime, 360.f));
}

void Rotate::Start() {
    fullWidth_ = GetNode().Scale().x;
}

void Rotate::Update(float deltaTime) {
    constexpr float kDegreesASecond = 100;
    angle = std::fmod(angle + kDegreesASecond * deltaTime, 360.f);
    // At 60 degrees the node has half its width, at 90 none, and at 180 its full width mirrored.
    GetNode().placement.scale.x = fullWidth_ * std::cos(glm::radians(angle));
}

void Upright::LateUpdate() {
    const engine::Node* parent = GetNode().Parent();
    if (!parent) return;
    const engine::Vec2 across = parent->WorldTransform().xAxis;
    // A parent whose x axis points to (0, 1) is turned by 90 degrees, so the node gets -90.
    GetNode().SetAngle(-glm::degrees(std::atan2(across.y, across.x)));
}
