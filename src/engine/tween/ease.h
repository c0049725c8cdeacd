#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Step,  ///< stays at the start until the end
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// The curve's value at `t`, from 0 to 1.
float Eased(Ease ease, float t);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
