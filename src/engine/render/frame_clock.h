#pragma once

#include <cstdint>

namespace engine {

/// The frames drawn, counted and in seconds: every lifetime of the renderer runs on it. In seconds, so that they do
/// not change with the frame rate; and only frames drawn count, so that a run with no window, or a minimised one,
/// finds what it drew before.
class FrameClock {
public:
    /// A frame, and when it was drawn.
    struct Moment {
        std::int64_t frame = 0;
        double seconds = 0;
    };

    /// Begins a frame, `seconds` after the one before.
    void Tick(double seconds) {
        ++now_.frame;
        now_.seconds += seconds;
    }
    Moment Now() const { return now_; }
    double Since(const Moment& then) const { return now_.seconds - then.seconds; }
    bool IsThisFrame(const Moment& then) const { return then.frame == now_.frame; }

private:
    Moment now_;
};

}  // namespace engine
