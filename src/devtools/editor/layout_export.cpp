/*
 * Turns surveyed layers into a table of one header line and one row. Each layer adds its own group
 * of columns, named with the layer's number from 1 upwards. Each cell holds one entry per card in
 * the same order, so the entries at one place in a layer's cells describe one card. Commas part
 * the columns, which is why the values inside a cell are joined with other signs.
 */
#include "devtools/editor/layout_export.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/strings.h"

using engine::FloatText;

namespace {

using Layer = std::vector<ExportedCard>;
using Covers = std::vector<int> ExportedCard::*;

// The call goes through std::invoke, so describe can be a function, a lambda or a pointer to a
// member such as the card's number.
template <class Describe>
std::string Cell(const Layer& layer, std::string_view separator, Describe describe) {
    std::vector<std::string> cells;
    cells.reserve(layer.size());
    for (const ExportedCard& card : layer) cells.push_back(fmt::to_string(std::invoke(describe, card)));
    return fmt::to_string(fmt::join(cells, separator));
}

bool HasAny(const Layer& layer, Covers covers) {
    return std::ranges::any_of(layer, [&](const ExportedCard& card) { return !(card.*covers).empty(); });
}

std::string CoverCell(const Layer& layer, Covers covers) {
    return Cell(layer, "|", [&](const ExportedCard& card) {
        // A card without covers still gets an entry, which keeps the cell aligned with the cards:
        // 3 and 4, none, and 7 give 3&4|0|7.
        return (card.*covers).empty() ? "0" : fmt::to_string(fmt::join(card.*covers, "&"));
    });
}

std::string PositionText(const ExportedCard& card) {
    return FloatText(card.position.x) + "&" + FloatText(card.position.y);
}

std::string AngleText(const ExportedCard& card) {
    // The inner remainder may be negative, so a full turn is added and the remainder taken again:
    // -90 becomes 270, and 450 goes to 90, 450 and back to 90.
    return FloatText(std::fmod(std::fmod(card.angle, 360.f) + 360, 360.f));
}

}  // namespace

std::string LayoutCsv(const std::vector<Layer>& layers) {
    std::vector<std::string> header{"allLayers"};
    std::vector<std::string> cells;
    for (std::size_t number = 1; number <= layers.size(); ++number) {
        const Layer& layer = layers[number - 1];
        // Name and value are added together, so that header and row stay the same length.
        const auto column = [&](std::string_view name, std::string cell) {
            header.push_back(fmt::format("{}{}", name, number));
            cells.push_back(std::move(cell));
        };
        column("layer", Cell(layer, "&", &ExportedCard::number));
        column("pos", Cell(layer, "|", PositionText));
        column("rota", Cell(layer, "&", AngleText));
        if (HasAny(layer, &ExportedCard::bottomCards)) column("mask", CoverCell(layer, &ExportedCard::bottomCards));
        if (HasAny(layer, &ExportedCard::topCards)) column("fmask", CoverCell(layer, &ExportedCard::topCards));
        // The last layer has this column even without covers. Its topCards must be empty, as
        // Survey leaves them, or the column would appear twice.
        if (number == layers.size()) column("fmask", "null");
    }
    return fmt::format("{}\n{},{}", fmt::join(header, ","), layers.size(), fmt::join(cells, ","));
}
