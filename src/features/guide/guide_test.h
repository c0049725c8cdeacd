#pragma once

#include <string>

#include "features/guide/guide_mask.h"

/// For trying a mask out in a layout: every press aims it anew.
class GuideTest : public engine::Component {
public:
    /// `mask` and `target` are paths from this node; `type` is `rect` or `circle`; `tween` turns the shrinking on.
    void Load(engine::Attributes& attributes) override;

private:
    void Update(float deltaTime) override;

    std::string mask;
    std::string targetImg;
    GUideMaskType maskType = GUideMaskType::Rect;
    bool openTween = true;
};
