#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "features/guide/guide_step.h"

// Where the guide page puts things for each step. `screenRate` is `GameUtil::GetScreenRote`: above 1 on small screens.

struct TipPlacement {
    engine::Vec2 offset{};     ///< From the target to the tip's pivot.
    std::string_view pointer;  ///< The tip's child that points at the target.
};

struct ArrowPlacement {
    engine::Vec2 offset{};
    bool sideways = false;  ///< It points right instead of down.
};

TipPlacement PlaceTip(GuideStep step, float screenRate);
ArrowPlacement PlaceArrow(GuideStep step);
/// The height of a spotlight's text box, from the screen's centre.
float MaskTipHeight(GuideStep step, float screenRate);

/// The shortest move that brings `box` inside `bounds`.
engine::Vec2 ShiftInto(const engine::Rect& box, const engine::Rect& bounds);
