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

/// The typed form of one data row. Throws `Tools::TableError`, or `Tools::RowError` when only this row is bad.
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
    // The flags stay words, which their readers compare; a row that cannot be read so is left out here.
    if constexpr (requires { Row::kFlagColumns; }) {
        for (std::string_view column : Row::kFlagColumns) table.GetBool(index, column);
    }
    return row;
}
