#pragma once

#include "engine/core/global.h"
#include "engine/scene/screen.h"

namespace Framework {

/// The design size, and the screen as it was when it was first asked for.
class GameHeldraDefine {
public:
    static constexpr float DesignWidth = engine::Screen::kDesignSize.x;
    static constexpr float DesignHeight = engine::Screen::kDesignSize.y;

    static int ScreenWidth() { return engine::Global<GameHeldraDefine>().width_; }
    static int ScreenHeight() { return engine::Global<GameHeldraDefine>().height_; }
    static float ScreenRatio() { return static_cast<float>(ScreenHeight()) / static_cast<float>(ScreenWidth()); }
    static bool IsWidthScreen() { return ScreenRatio() < 1.777778f; }

private:
    int width_ = engine::Screen::Width();
    int height_ = engine::Screen::Height();
};

}  // namespace Framework
