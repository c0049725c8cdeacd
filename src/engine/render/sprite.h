#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A baked picture. It lives as long as the engine, and is not decoded until it is drawn.
struct Sprite {
    /// The baker lists every sprite in this file.
    static constexpr const char* kListFile = "sprites.tsv";

    std::string path;  ///< its resource path
    std::string file;
    Vec2 size{};  ///< in units
    Insets slices;
    float density = 1;  ///< the file's pixels a unit
    bool opaque = false;
    int index = 0;

    /// Null, and a fault, when there is none.
    static const Sprite* Load(std::string_view path);
    /// Null when there is none.
    static const Sprite* Find(std::string_view path);
    /// Every sprite whose path begins with `folder` and a '/'.
    static std::vector<const Sprite*> InFolder(std::string_view folder);
};

}  // namespace engine
