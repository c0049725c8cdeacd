#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/tables/excel_table.h"

namespace Tools {

/// Parses the packaged tables and keeps them by name. A table that was never loaded reads as one without rows.
class TableReader {
public:
    /// A missing or empty text is a fault, and `callBack` is not called. A name keeps the first text it was given.
    /// With `isAbsolutePath`, a path that is no resource is tried as a file.
    static void LoadResouceTable(const std::string& TableResourcePath, const std::string& TableName,
                                 const std::function<void()>& callBack, bool isAbsolutePath);

    /// Null for a table that was never loaded.
    static const ExcelTable* FindTable(std::string_view tableName);
    static const ExcelTable& Table(std::string_view tableName);

    static std::string GetStringFromTable(std::string_view tableName, int RowIndex, std::string_view CellName);
    /// The two number reads throw `TableError`.
    static int GetIntFromTable(std::string_view tableName, int RowIndex, std::string_view CellName);
    static float GetSingleFromTable(std::string_view tableName, int RowIndex, std::string_view CellName);
    static int GetTableTotleRowNum(std::string_view tableName);
};

}  // namespace Tools
