#pragma once

#include <functional>
#include <vector>

#include "driver/lib/driver.h"
#include "engine/window/window.h"
#include "stats.h"

/// Runs the game a frame at a time through a hidden 1920x1080 window, and times each frame in two parts: the game's
/// logic with the draw list, and the whole frame up to the picture shown.
class Sampler {
public:
    static constexpr engine::Vec2 kSize{1920, 1080};

    explicit Sampler(Driver& game) : game_(game) { window_.FitScreen(); }

    void Frame();
    /// Frames until the condition holds, or `limit` of them have run. Whether it holds.
    bool Until(const std::function<bool()>& condition, int limit);
    void Frames(int count) {
        Until([] { return false; }, count);
    }
    /// Whether the last frame drew every picture, rather than an older frame while they are decoded.
    bool ShowsEverything() const { return window_.ShowsEverything(); }

    std::vector<double> logic;  ///< Milliseconds.
    /// The main thread's processor time in the same part, which a loaded machine disturbs less than the wall clock.
    std::vector<double> logicProcessor;
    std::vector<double> drawn;
    std::vector<double> processor;  ///< Of all threads, in the drawn frame.

private:
    Driver& game_;
    engine::Window window_{{.size = kSize, .offscreen = true}};
};
