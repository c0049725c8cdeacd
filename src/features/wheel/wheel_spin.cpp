/*
 * Computes a wheel's angle: Start fixes the stop, and each Step speeds up or closes in on it.
 */
#include "features/wheel/wheel_spin.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxSpeed = 800;  // degrees a second
constexpr float kAccelerateTime = 1, kSpeedUpTime = 2;
constexpr float kApproachRate = 3;
constexpr float kSegmentAngle = 45, kPointerOffset = 20;
constexpr float kRestingDistance = 1;

}  // namespace

void WheelSpin::Start(int rollID) {
    // Must come first, as it resets every field, endAngle included.
    RestRollPanel();
    curState = RollState::SpeedUp;
    // Segment 3 stops at 3 * -45 - 20 = -155 degrees.
    endAngle = static_cast<float>(rollID) * -kSegmentAngle - kPointerOffset;
}

bool WheelSpin::Step(float deltaTime) {
    if (!IsTurning()) return false;
    allTime += deltaTime;
    if (curState == RollState::SpeedUp) {
        angle_ -= std::min(allTime / kAccelerateTime, 1.f) * kMaxSpeed * deltaTime;
        if (allTime < kSpeedUpTime) return false;
        // A jump, too fast to see, to a positive angle: from there every stop lies clockwise.
        curState = RollState::SpeedDown;
        angle_ = GetTempAngle();
    }
    // The cap at 1 keeps a long frame from overshooting the stop.
    angle_ = std::lerp(angle_, endAngle, std::min(kApproachRate * deltaTime, 1.f));
    if (std::abs(angle_ - endAngle) > kRestingDistance) return false;
    curState = RollState::None;
    return true;
}

float WheelSpin::GetTempAngle() const {
    // An angle of -1200 gives 120.
    return std::fmod(-angle_, 360.f);
}
