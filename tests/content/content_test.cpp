/*
 * Gives every content test a started engine and loaded tables, and turns table cells into checked
 * values. A cell carries its text together with its place, so parts cut from it and format errors
 * raised while reading it still name the table, row and column. The Expect helpers build on those
 * readers: a cell split into the wrong number of parts throws, while a value that parses but is
 * unfit is reported and the check goes on.
 */
#include "content/content_test.h"

#include "data/tables/table_reader.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

Content::Content() {
    StartEngine();
    Tables().LoadTables();
}

Cell::Cell(ConstConfigId id) {
    // Keep this a reference into the table and pass the member itself: the other constructor finds
    // the column by comparing addresses, so a copied field would leave the place empty.
    const auto& row = Required(TableMgr::GetInstance().GetConstByID(id), static_cast<int>(id));
    *this = Cell(row, row.constValue);
}

std::string Cell::Place(std::string_view kind, int id, std::string_view column) {
    // A per-island kind has no table under its bare name, and its ids are levels.
    const std::string island = Tools::TableReader::FindTable(kind) ? "" : std::to_string(IslandOfLevel(id));
    // The island number follows the kind directly, so a level on island 3 prints as the kind's
    // name with a 3 at its end.
    return fmt::format("Table {}{}, row with id {}, column {}", kind, island, id, column);
}

std::vector<Cell> Cell::Split(char separator, std::optional<int> count) const {
    std::vector<Cell> parts;
    // Copies the whole cell first to keep its place, then swaps in the part as its text.
    for (std::string_view part : engine::Split(text_, separator)) parts.emplace_back(*this).text_ = part;
    if (count && std::ssize(parts) != *count) {
        throw Tools::TableError(fmt::format("{}: \"{}\" needs {} parts around '{}'", place_, text_, *count, separator));
    }
    return parts;
}

std::vector<int> Cell::Ints(char separator) const {
    return Read([separator](std::string_view text) { return cell::ToInts(text, separator); });
}

std::vector<engine::Vec2> Cell::Points() const {
    std::vector<engine::Vec2> points;
    for (const Cell& point : Split('|')) {
        // The count of 2 guards both indexes below: "5" and "5,6,7" throw here.
        const std::vector<Cell> xy = point.Split(',', 2);
        points.emplace_back(xy[0].Float(), xy[1].Float());
    }
    return points;
}

std::vector<PropItem> ExpectReward(const Cell& reward, char betweenItems, char insideItem) {
    auto items = reward.Read([&](std::string_view text) { return ParseItems(text, betweenItems, insideItem); });
    EXPECT_FALSE(items.empty()) << reward;
    for (const PropItem& item : items) {
        EXPECT_TRUE(TableMgr::GetInstance().GetPropItemByID(static_cast<int>(item.ItemId))) << reward;
        EXPECT_NE(item.ItemId, PropItemType::Bomb) << reward;
        EXPECT_GT(item.ItemNum, 0) << reward;
    }
    return items;
}

void ExpectSprite(const Cell& name, std::string_view folder) {
    EXPECT_TRUE(engine::Sprite::Find(fmt::format("GUI/Atlas/{}{}", folder, name.Text()))) << name;
}

void ExpectFaces(const Cell& faces) {
    for (int face : faces.Ints()) {
        // 413 gives suit 4 and rank 13 and passes; 414 fails on its rank, 513 on its suit.
        const int suit = face / 100, rank = face % 100;
        EXPECT_TRUE(suit >= 1 && suit <= 4 && rank >= 1 && rank <= 13) << face << " is no card: " << faces;
    }
}
