#pragma once

#include <ostream>
#include <string>

#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/tables/read_row.h"
#include "data/tables/table_mgr.h"
#include "data/util/island_levels.h"
#include "engine/core/geometry.h"
#include "support/game_test.h"

/// The content check: the packaged tables, loaded by the game's own reader, against what the code relies on.
/// There is one file a topic. Stream a `Cell` into every expectation, so that a failure says what to edit.
class Content : public GameTest {
protected:
    Content();

    /// The per-island kinds hand out their whole list for a `mapId` that is no island.
    static constexpr int kAllIslands = 0;

    static TableMgr& Tables() { return TableMgr::GetInstance(); }
};

/// About what a won level brings, less its price: the yardstick of the daily features' yields.
inline constexpr int kGainOfAWonLevel = 1000;

/// The row, or an exception that names the missing one.
template <class Row>
const Row& Required(const Row* row, int id) {
    if (!row) throw Tools::TableError(fmt::format("Table {} has no row with id {}", Row::kTypeName, id));
    return *row;
}

/// One cell of a row. It prints as its table, row and column, and its readers throw with the same words.
///
///     const Cell levels(island, island.bossLevel);
///     for (int level : levels.Ints()) EXPECT_TRUE(range.Holds(level)) << levels;
class Cell {
public:
    /// `field` is a member of `row`.
    template <class Row, class Field>
    Cell(const Row& row, const Field& field) : text_(fmt::to_string(field)) {
        ForEachColumn(row, [&](std::string_view column, const auto& candidate) {
            if (static_cast<const void*>(&candidate) == &field) place_ = Place(Row::kTypeName, row.id, column);
        });
    }
    /// The value of a constant row.
    explicit Cell(ConstConfigId id);

    const std::string& Text() const { return text_; }
    bool IsNull() const { return text_.empty() || text_ == "null"; }
    /// Each part is a cell in the same place. With `count`, any other number of parts throws.
    std::vector<Cell> Split(char separator, std::optional<int> count = {}) const;

    int Int() const { return Read(cell::ToInt); }
    float Float() const { return Read(cell::ToFloat); }
    bool Bool() const { return Read(cell::ToBool); }
    std::vector<int> Ints(char separator = ',') const;
    /// "x,y|x,y".
    std::vector<engine::Vec2> Points() const;

    template <class Parse>
    std::invoke_result_t<Parse, std::string_view> Read(Parse parse) const {
        try {
            return parse(text_);
        } catch (const cell::FormatError& error) {
            throw Tools::TableError(place_ + ": " + error.what());
        }
    }

    friend std::ostream& operator<<(std::ostream& out, const Cell& cell) {
        return out << cell.place_ << ": \"" << cell.text_ << '"';
    }

private:
    static std::string Place(std::string_view kind, int id, std::string_view column);

    std::string place_;
    std::string text_;
};

/// Expects a list of items that can all be credited, and returns it.
std::vector<PropItem> ExpectReward(const Cell& reward, char betweenItems = '|', char insideItem = ',');
/// Expects a list of card faces.
void ExpectFaces(const Cell& faces);
/// Expects the sprite "GUI/Atlas/" + `folder` + the cell's text.
void ExpectSprite(const Cell& name, std::string_view folder);
/// Expects the ids to be 1 to `count`, in order.
template <class Row>
void ExpectNumbered(const std::vector<Row>& rows, std::size_t count) {
    EXPECT_EQ(rows.size(), count) << "Table " << Row::kTypeName;
    int id = 0;
    for (const Row& row : rows) EXPECT_EQ(row.id, ++id) << Cell(row, row.id);
}
