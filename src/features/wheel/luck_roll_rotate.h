#pragma once

#include <string>

#include "engine/scene/component.h"
#include "features/wheel/wheel_spin.h"

/// Spins the picture of a wheel every few seconds, for show. The attribute `panel` is its path; by default, this node.
class LuckRollRotate : public engine::Component {
public:
    void Load(engine::Attributes& attributes) override;
    void TurnRoll();

private:
    void Start() override { TurnRoll(); }
    void Update(float deltaTime) override;

    std::string RollPanel;
    WheelSpin spin_;
};
