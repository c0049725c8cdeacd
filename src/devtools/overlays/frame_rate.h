#pragma once

#include <string>

#include "engine/overlay/overlay.h"

/// Counts frames, and works out their rate twice a second, whatever the time scale.
class FrameMeter {
public:
    /// Every frame. True when the rate is new.
    bool Tick();

    float fps = 0;

private:
    double seconds_ = 0;
    int frames_ = 0;
};

/// The time, the frame rate and the frame time, coloured by how good they are.
class FPS : public engine::Overlay {
public:
    static engine::Color ColorOf(float fps);
    static std::string Readout(float fps);

    void OnGUI(engine::Gui& gui) override;

private:
    void Update(float deltaTime) override;

    FrameMeter meter_;
    std::string m_FPS;
};

/// A small frame rate in the corner. It also limits the game to 60 frames a second.
class ShowFps : public engine::Overlay {
public:
    void OnGUI(engine::Gui& gui) override;

private:
    void Awake() override;
    void Update(float) override { meter_.Tick(); }

    FrameMeter meter_;
};
