#pragma once

#include <string>

#include <fmt/format.h>

#include "data/util/game_util.h"
#include "engine/scene/node.h"

/// An active copy of a template that the layout keeps inactive.
inline engine::Node& AddCopy(const engine::Node& model, engine::Node& parent) {
    engine::Node& copy = model.CopyTo(parent);
    copy.SetActive(true);
    return copy;
}

/// Lets something that has just appeared spring to its size.
inline void PopIn(engine::Node& node, float fromScale) {
    engine::KillTweens(node);
    node.SetScale(fromScale);
    node.ScaleTo(1, 0.3f).Ease(engine::Ease::OutBack);
}

inline std::string DigitSprite(int digit) {
    return fmt::format("{}/{}", GameUtil::sprite_root, digit);
}
