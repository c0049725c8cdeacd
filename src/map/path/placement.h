#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// Reads a cell such as "10,20|-30.5,40". An empty cell, or "null", has no points. Throws `cell::FormatError`.
std::vector<engine::Vec2> ParsePoints(std::string_view text);

/// Where `target` lies, as a local position for `mover`.
engine::Vec2 PositionOver(const engine::Node& mover, const engine::Node& target);

/// Shows a copy of `pattern` under `parent` at each point of the cell, named after it and numbered from 1.
std::vector<engine::Handle<engine::Node>> PlaceCopies(const engine::Node& pattern, engine::Node& parent,
                                                      std::string_view points);
