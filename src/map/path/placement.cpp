/*
 * Reads cells of points and fills a parent node with copies or boxes at them. The points decide
 * how many are made, and the size of the growing result serves as the running number.
 */
#include "map/path/placement.h"

#include <fmt/format.h>

#include "core/resources/asset_path.h"
#include "data/tables/cell_text.h"
#include "engine/core/strings.h"
#include "engine/layout/layout.h"
#include "features/treasure/game_box_item.h"

using namespace engine;

std::vector<Vec2> ParsePoints(std::string_view text) {
    std::vector<Vec2> points;
    if (text.empty() || text == "null") return points;
    for (const std::string_view pair : Split(text, '|')) {
        const std::vector<float> numbers = cell::ToFloats(pair);
        // Throwing keeps a bad pair from shifting later points against their ids. Numbers after
        // the second are ignored.
        if (numbers.size() < 2) throw cell::FormatError(fmt::format("\"{}\" is not a point", pair));
        points.emplace_back(numbers[0], numbers[1]);
    }
    return points;
}

Vec2 PositionOver(const Node& mover, const Node& target) {
    // Goes through world space, since the two nodes may have different parents. The mover must
    // have one.
    return mover.Parent()->ToLocal(target.WorldPosition());
}

std::vector<Handle<Node>> PlaceCopies(const Node& pattern, Node& parent, std::string_view points) {
    // The pattern must not lie under `parent`, which is emptied before the first copy is made.
    parent.DestroyChildren();
    std::vector<Handle<Node>> copies;
    for (const Vec2 point : ParsePoints(points)) {
        Node& copy = pattern.CopyTo(parent);
        copies.emplace_back(copy);
        // The copy is already counted here, so a pattern "dot" gives "dot1" first.
        copy.SetName(fmt::format("{}{}", pattern.Name(), copies.size()));
        copy.SetPosition(point);
        copy.SetActive(true);
    }
    return copies;
}

std::vector<Handle<GameBoxItem>> PlaceBoxes(std::string_view layout, float scale, Node& parent, std::string_view ids,
                                            std::string_view points) {
    parent.DestroyChildren();
    std::vector<Handle<GameBoxItem>> boxes;
    for (const Vec2 point : ParsePoints(points)) {
        // Read before the box is added, so the first point takes the first id. Too few ids throws.
        const int id = cell::ToInts(ids).at(boxes.size());
        Node& node = Instantiate(AssetPath::UIPattro(layout), parent);
        node.SetName(fmt::format("boxItem{}", id));
        node.SetScale(scale);
        node.SetPosition(point);
        boxes.emplace_back(node.Add<GameBoxItem>())->InitUI(id);
    }
    return boxes;
}
