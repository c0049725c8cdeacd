#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

class Dice;
class Driver;

/// A button that would answer a tap at `pixel`.
struct Target {
    std::string path;
    engine::Vec2 pixel;
};

/// One of the buttons that a finger can reach now, as likely as the weight of its path. Empty when there is none.
std::optional<Target> PickTarget(Dice& dice, const std::function<double(const std::string& path)>& weightOf);
engine::Vec2 AnyPixel(Dice& dice);

/// Whether the level page shows, with nothing but the tutorial over it.
bool ShowsOnlyLevel(const Driver& game);
