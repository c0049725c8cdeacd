/*
 * Evaluates easing curves and finds them by name, both from one table indexed by the enumeration's
 * values.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

struct Curve {
    std::string_view name;
    float (*value)(const float&);
};

float Hold(const float&) {
    return 0;
}

// In the order of the enumeration.
constexpr Curve kCurves[] = {
    {"Linear", glm::linearInterpolation<float>}, {"Step", Hold},
    {"InSine", glm::sineEaseIn<float>},          {"OutSine", glm::sineEaseOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},   {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InCubic", glm::cubicEaseIn<float>},        {"OutCubic", glm::cubicEaseOut<float>},
    {"InOutCubic", glm::cubicEaseInOut<float>},  {"OutQuart", glm::quarticEaseOut<float>},
    {"InBack", glm::backEaseIn<float>},          {"OutBack", glm::backEaseOut<float>},
    {"OutBounce", glm::bounceEaseOut<float>},    {"OutElastic", glm::elasticEaseOut<float>},
};
// This catches a missing or surplus entry, but not two in the wrong order.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutElastic) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    // Both ends are exact, whatever the curve's rounding. Step relies on this to reach 1, since
    // Hold gives 0 throughout.
    if (t >= 1) return 1;
    return t > 0 ? kCurves[static_cast<int>(ease)].value(t) : 0;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    const auto* curve = std::ranges::find(kCurves, name, &Curve::name);
    if (curve == std::end(kCurves)) return std::nullopt;
    // The position in the table is the enumerator, so "InQuad" at index 5 gives Ease::InQuad. The
    // match is case-sensitive.
    return static_cast<Ease>(curve - kCurves);
}

}  // namespace engine
