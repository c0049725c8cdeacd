#pragma once

#include "engine/core/geometry.h"

/// The screen as the game sees it: 1920 x 1080 units, widened or heightened to the window's shape.
namespace engine::Screen {

inline constexpr Vec2 kDesignSize{1920, 1080};

Vec2 Size();
inline int Width() {
    return static_cast<int>(Size().x);
}
inline int Height() {
    return static_cast<int>(Size().y);
}
/// Any size in units, which is how a test reaches the small-screen cases.
void SetSize(Vec2 units);
void FitToWindow(Vec2 pixels);

Vec2 WindowSize();
/// Window pixels, from the top left, to world space and back.
Vec2 WindowToWorld(Vec2 pixel);
Vec2 WorldToWindow(Vec2 point);

}  // namespace engine::Screen
