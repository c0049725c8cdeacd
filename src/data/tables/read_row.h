#pragma once

#include <string>
#include <string_view>

#include "data/tables/excel_table.h"
#include "data/tables/rows.h"

/// Calls `visit(column name, field)` for each column of a row; a field is an int, a float or a string.
template <class Row, class Visitor>
void ForEachColumn(Row& row, Visitor&& visit) {
    ForEachField(row, [&](std::string_view name, auto& field) {
        if constexpr (requires { field.cells; }) {
            int number = 0;
            for (auto& cell : field.cells) visit(std::string(name) + std::to_string(++number), cell);
        } else {
            visit(name, field);
        }
    });
}

/// The typed form of one data row. Throws `Tools::TableError`.
template <class Row>
Row ReadRow(const Tools::ExcelTable& table, int index) {
    Row row;
    ForEachColumn(row, [&]<class Field>(std::string_view column, Field& field) {
        if constexpr (std::is_same_v<Field, int>) {
            field = table.GetInt(index, column);
        } else if constexpr (std::is_same_v<Field, float>) {
            field = table.GetSingle(index, column);
        } else {
            field = table.GetTextByRowIndexCellName(index, column);
        }
    });
    // Read only to fail here, and not when the level starts.
    if constexpr (std::is_same_v<Row, HeldraGameConfig>) table.GetBool(index, "linkLoop");
    return row;
}
