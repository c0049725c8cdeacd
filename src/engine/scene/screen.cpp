/*
 * Converts between window pixels and game units, whose extent is kept as the root node's
 * rectangle.
 */
#include "engine/scene/screen.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/scene.h"

namespace engine::Screen {
namespace {

struct WindowPixels {
    Vec2 size = kDesignSize;
};

constexpr Vec2 kFlipY{1, -1};

}  // namespace

Vec2 Size() {
    return Scene::Root().placement.sizeDelta;
}

void SetSize(Vec2 units) {
    Scene::Root().placement.sizeDelta = units;
}

void FitToWindow(Vec2 pixels) {
    // At least one pixel each way keeps the divisions here and in WindowToWorld from dividing by
    // zero.
    pixels = glm::max(pixels, Vec2(1));
    Global<WindowPixels>().size = pixels;
    const Vec2 scales = pixels / kDesignSize;
    // The smaller scale fits the whole design: 1280 x 1024 pixels give 1920 x 1536 units.
    SetSize(glm::round(pixels / std::min(scales.x, scales.y)));
}

Vec2 WindowSize() {
    return Global<WindowPixels>().size;
}

Vec2 WindowToWorld(Vec2 pixel) {
    return (pixel - WindowSize() / 2.f) * (Size() / WindowSize()) * kFlipY;
}

Vec2 WorldToWindow(Vec2 point) {
    return point * kFlipY * (WindowSize() / Size()) + WindowSize() / 2.f;
}

}  // namespace engine::Screen
