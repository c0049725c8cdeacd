#pragma once

#include "engine/scene/node.h"

/// Makes the tutorial's arrow bob for as long as it is there.
class GameGuideArrow : public engine::Component {
public:
    /// Away from where it is and back, along x or along y.
    void PlayAni(bool isHor);
    /// Down from where it started and up again.
    void MoveAni();

private:
    void Awake() override { startPos = GetNode().Position(); }

    engine::Vec2 startPos{};
};
