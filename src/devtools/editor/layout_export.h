#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

struct ExportedCard {
    int number = 0;
    engine::Vec2 position{};
    float angle = 0;
    /// The numbers of the cards that lie on it, and under it, in the layers next to its own.
    std::vector<int> topCards;
    std::vector<int> bottomCards;
};

/// A header line and one row of comma-separated cells. The layers come bottom first, and none is empty.
std::string LayoutCsv(const std::vector<std::vector<ExportedCard>>& layers);
