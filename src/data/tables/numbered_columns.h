#pragma once

#include <array>
#include <string>

/// The text columns NAME1 to NAME`count` of a row: `row.layer(3)` is the cell of "layer3".
template <int count>
struct NumberedColumns {
    std::array<std::string, count> cells;

    /// Throws for a number outside 1 to `count`.
    const std::string& operator()(int number) const { return cells.at(number - 1); }
    std::string& operator()(int number) { return cells.at(number - 1); }

    bool operator==(const NumberedColumns&) const = default;
};
