#pragma once

#include "core/resources/asset_path.h"

/// The path of a marker's or a box's picture.
inline std::string IslandSprite(std::string_view name) {
    return AssetPath::Sprite("GameIslandMainRes", name);
}
