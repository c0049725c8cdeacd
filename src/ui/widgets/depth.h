#pragma once

#include "engine/layout/attributes.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"

/// Lifts its subtree above or below the rest of its page, from its first frame on.
class UIDepth : public engine::Component {
public:
    void Load(engine::Attributes& attributes) override { attributes.Read("order", order); }

    int order = 0;

protected:
    void Start() override { GetNode().GetOrAdd<engine::Canvas>().order = order; }
};

/// The same for an effect, again each time that it is shown.
class PsDepth : public UIDepth {
    void OnEnable() override { Start(); }
};
