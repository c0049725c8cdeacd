#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class GameBoxItem;

/// Reads a cell such as "10,20|-30.5,40". An empty cell, or "null", has no points. Throws `cell::FormatError`.
std::vector<engine::Vec2> ParsePoints(std::string_view text);

/// Where `target` lies, as a local position for `mover`.
engine::Vec2 PositionOver(const engine::Node& mover, const engine::Node& target);

/// Fills `parent` with a copy of `pattern` at each point of the cell, named after it and numbered from 1.
std::vector<engine::Handle<engine::Node>> PlaceCopies(const engine::Node& pattern, engine::Node& parent,
                                                      std::string_view points);

/// Fills `parent` with a box widget at each point of the cell, for the matching one of `ids`.
std::vector<engine::Handle<GameBoxItem>> PlaceBoxes(std::string_view layout, float scale, engine::Node& parent,
                                                    std::string_view ids, std::string_view points);
