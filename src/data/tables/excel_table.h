#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

/// A cell that cannot be read. The message names its table, row and column. A column that is missing costs the
/// whole table, since no row can be read without it.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A cell whose text is not of its column's form: empty even in the first row, a word that is not a number, or not
/// true or false. Only its row is lost.
struct RowError : TableError {
    using TableError::TableError;
};

struct TableTitle {
    std::vector<std::string> TitleInner;
    std::string Title;

    void Init(std::string_view line);
    /// The first column of that name, or -1.
    int GetIndexByName(std::string_view name) const;
};

struct TableRow {
    int RowIndex = 0;  ///< The line's place in the text, from 0 and less one. Empty lines count.
    std::vector<std::string> TableInner;

    void Init(std::string_view line, int index);
    /// "undefined" past the row's end.
    std::string_view GetTextByCell(int index) const;
};

/// A tab-separated text: a line of column names, then the rows. The first row holds the defaults: it answers for
/// any later row's cell that is empty, "undefined" or left off.
struct ExcelTable {
    std::string szName;
    TableTitle Title;
    std::vector<TableRow> Rows;

    ExcelTable(std::string_view TableName, std::string text);

    int nTotleNum() const { return static_cast<int>(Rows.size()); }

    /// Empty for a row or column that does not exist.
    std::string_view GetTextByRowIndexCellName(int RowIndex, std::string_view CellName) const;
    /// Reads what stands before the first '.'. Like the next two, throws `TableError` or `RowError`.
    int GetInt(int RowIndex, std::string_view CellName) const;
    float GetSingle(int RowIndex, std::string_view CellName) const;
    bool GetBool(int RowIndex, std::string_view CellName) const;

    /// Names a cell for a message: its table, row, line and column.
    std::string PlaceOf(int RowIndex, std::string_view CellName) const;
};

}  // namespace Tools
