/*
 * Measures the frame rate and draws it in two overlays. Each feeds its own meter once per update
 * and draws the last finished rate, so the number stands still between measurements.
 */
#include "devtools/overlays/frame_rate.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "engine/window/desktop.h"

using namespace engine;

bool FrameMeter::Tick() {
    constexpr double kInterval = 0.5;
    ++frames_;
    seconds_ += Time::UnscaledDelta();
    if (seconds_ <= kInterval) return false;
    // An average over the whole interval: 31 frames in 0.51 seconds give about 60.8.
    fps = static_cast<float>(frames_ / seconds_);
    frames_ = 0;
    seconds_ = 0;
    return true;
}

Color FPS::ColorOf(float fps) {
    if (fps < 30) return kRed;
    return fps < 50 ? Color{1, 1, 0} : Color{0, 1, 0};
}

std::string FPS::Readout(float fps) {
    // The lower bound keeps a rate of 0 from dividing by zero. A rate of 50 gives 20.00
    // milliseconds.
    return fmt::format("FPS:{:.2f} \nM S:{:.2f}", fps, 1000 / std::max(fps, 0.00001f));
}

void FPS::Update(float) {
    if (!meter_.Tick()) return;
    const DateTime now = WallClock::Local();
    m_FPS = fmt::format("{:02}:{:02}:{:02}\n{}", now.hour, now.minute, now.second, Readout(meter_.fps));
}

void FPS::OnGUI(Gui& gui) {
    // Before the first measurement the rate is 0 and would show as red, so the label stays white
    // until there is a text.
    gui.Label({Screen::Width() / 2, 100}, "FPS: " + m_FPS, 40, m_FPS.empty() ? kWhite : ColorOf(meter_.fps));
}

void ShowFps::Awake() {
    Desktop::SetTargetFrameRate(60);
}

void ShowFps::OnGUI(Gui& gui) {
    gui.Label({0, Screen::Height() - 20}, fmt::format("FPS:{:.2f}", meter_.fps), 15);
}
