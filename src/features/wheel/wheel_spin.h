#pragma once

/// The motion of an eight-segment wheel: clockwise up to speed, then an ever slower approach to a segment.
/// Segment n lies 45 n + 20 degrees counter-clockwise from the pointer while the wheel's angle is 0.
class WheelSpin {
public:
    enum class RollState { None, SpeedUp, SpeedDown };

    /// From the angle 0.
    void Start(int rollID);
    /// True in the step in which it comes to rest.
    bool Step(float deltaTime);

    bool IsTurning() const { return curState != RollState::None; }
    /// In degrees, counter-clockwise.
    float Angle() const { return angle_; }

private:
    void RestRollPanel() { *this = {}; }
    /// How far it has turned clockwise, within one turn.
    float GetTempAngle() const;

    RollState curState = RollState::None;
    float allTime = 0;
    float endAngle = 0;
    float angle_ = 0;
};
