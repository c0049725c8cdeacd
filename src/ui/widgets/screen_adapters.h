#pragma once

#include <string>

#include "engine/scene/component.h"

/// Shrinks a decoration on a screen that is smaller than the design.
class GameAdaptScreen : public engine::Component {
public:
    void Load(engine::Attributes& attributes) override;

private:
    void Start() override;

    /// The path of the node to scale; empty for its own.
    std::string tarTransform;
};

/// Hides a decoration on a screen of half the design's size or less.
class GameAdaptHide : public engine::Component {
    void Start() override;
};
