#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/tables/read_row.h"
#include "data/tables/table_reader.h"
#include "data/util/island_levels.h"

/// The rows of one kind of table, in the order read. A kind has one table, or one for each island; those share the
/// list and the ids, and the lowest island's row wins.
template <class RowType, bool isPerIsland>
class TableKind {
public:
    using Row = RowType;

    /// A kind with one table ignores every `mapId`.
    static std::string TableName(int mapId) {
        return std::string(Row::kTypeName) + (isPerIsland ? std::to_string(mapId) : "");
    }
    static constexpr int TableCount() { return isPerIsland ? kIslandCount : 1; }

    static Row Read(int mapId, int index) { return ReadRow<Row>(Tools::TableReader::Table(TableName(mapId)), index); }

    /// Appends the table's rows first, unless it has been read before. A row that cannot be read is logged and left
    /// out, and so is a table that lacks a column.
    const std::vector<Row>& List(int mapId = 1) {
        if (!IsIsland(mapId) || isListed_[mapId - 1]) return list_;
        const Tools::ExcelTable& table = Tools::TableReader::Table(TableName(mapId));
        isListed_[mapId - 1] = table.nTotleNum() > 0;
        // A missing column fails every row, so none of this table's rows is listed when it throws.
        try {
            for (int index = 0; index < table.nTotleNum(); ++index) ListRow(table, index);
        } catch (const Tools::TableError& error) {
            OrloFramework::GameLog::LogError(fmt::format("{}; the table is left out", error.what()));
        }
        return list_;
    }

    const Row* FromList(int id, int mapId = 1) {
        if (list_.empty()) List(mapId);
        const auto row = std::ranges::find(list_, id, &Row::id);
        return row == list_.end() ? nullptr : &*row;
    }

    /// Remembers its answer for good, a miss too.
    const Row* ByID(int id, int mapId = 1) {
        auto known = indexOfId_.find(id);
        if (known == indexOfId_.end()) {
            const Row* row = FromList(id, mapId);
            known = indexOfId_.emplace(id, row ? row - list_.data() : kNoRow).first;
        }
        return known->second == kNoRow ? nullptr : &list_[known->second];
    }

private:
    static constexpr std::ptrdiff_t kNoRow = -1;

    void ListRow(const Tools::ExcelTable& table, int index) {
        try {
            list_.push_back(ReadRow<Row>(table, index));
        } catch (const Tools::RowError& error) {
            OrloFramework::GameLog::LogError(fmt::format("{}; the row is left out", error.what()));
        }
    }

    std::vector<Row> list_;
    std::array<bool, kIslandCount> isListed_{};
    std::unordered_map<int, std::ptrdiff_t> indexOfId_;
};
