/*
 * Splits a tab-separated text into a title and rows once, at construction, and answers lookups by
 * row index and column name from those copies. The typed getters fetch text through
 * GetTextByRowIndexCellName, which applies the first row's defaults, and convert it in
 * ConvertCell, which turns a format failure into an error that names the cell.
 */
#include "data/tables/excel_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/tables/cell_text.h"
#include "engine/core/strings.h"

namespace Tools {
namespace {

constexpr std::string_view kUndefined = "undefined";
/// Spreadsheets put it before a UTF-8 export.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> CellsOf(std::string_view line) {
    const std::vector<std::string_view> cells = engine::Split(line, '\t');
    // Copies the views into strings, since the text they point into does not outlive the
    // constructor.
    return {cells.begin(), cells.end()};
}

template <class Convert>
auto ConvertCell(const ExcelTable& table, int row, std::string_view column, Convert convert) {
    try {
        return convert(table.GetTextByRowIndexCellName(row, column));
    } catch (const cell::FormatError& error) {
        // A missing column reads as empty text, so its failure arrives here too; the title tells
        // it from a bad cell.
        if (table.Title.GetIndexByName(column) < 0) {
            throw TableError(fmt::format("{}: no such column", table.PlaceOf(row, column)));
        }
        throw RowError(fmt::format("{}: {}", table.PlaceOf(row, column), error.what()));
    }
}

}  // namespace

void TableTitle::Init(std::string_view line) {
    Title = line;
    TitleInner = CellsOf(line);
}

int TableTitle::GetIndexByName(std::string_view name) const {
    const auto column = std::ranges::find(TitleInner, name);
    return column == TitleInner.end() ? -1 : static_cast<int>(column - TitleInner.begin());
}

void TableRow::Init(std::string_view line, int index) {
    RowIndex = index;
    TableInner = CellsOf(line);
}

std::string_view TableRow::GetTextByCell(int index) const {
    return index >= 0 && index < std::ssize(TableInner) ? std::string_view(TableInner[index]) : kUndefined;
}

ExcelTable::ExcelTable(std::string_view TableName, std::string text) : szName(TableName) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // Without this, a blank line ending in "\r\n" would not count as empty below.
    std::erase(text, '\r');
    const std::vector<std::string_view> lines = engine::Split(text, '\n');
    for (int number = 0; number < std::ssize(lines); ++number) {
        if (lines[number].empty()) continue;
        if (number == 0) {
            Title.Init(lines[number]);
        } else {
            // A skipped blank line still uses up a number: with the header, a blank line and one
            // row, that row is Rows[0] but has RowIndex 1.
            Rows.emplace_back().Init(lines[number], number - 1);
        }
    }
}

std::string_view ExcelTable::GetTextByRowIndexCellName(int RowIndex, std::string_view CellName) const {
    const int column = Title.GetIndexByName(CellName);
    // Getting past this check proves that a first row exists, which the fallback below relies on.
    if (RowIndex < 0 || RowIndex >= nTotleNum() || column < 0) return "";
    const std::string_view text = Rows[RowIndex].GetTextByCell(column);
    // The first row falls back to itself, so its own gaps stay empty or "undefined".
    return text.empty() || text == kUndefined ? Rows.front().GetTextByCell(column) : text;
}

int ExcelTable::GetInt(int RowIndex, std::string_view CellName) const {
    // "12.7" is cut to "12"; with no '.', find returns npos and the whole text is kept.
    return ConvertCell(*this, RowIndex, CellName,
                       [](std::string_view text) { return cell::ToInt(text.substr(0, text.find('.'))); });
}

float ExcelTable::GetSingle(int RowIndex, std::string_view CellName) const {
    return ConvertCell(*this, RowIndex, CellName, cell::ToFloat);
}

bool ExcelTable::GetBool(int RowIndex, std::string_view CellName) const {
    return ConvertCell(*this, RowIndex, CellName, cell::ToBool);
}

std::string ExcelTable::PlaceOf(int RowIndex, std::string_view CellName) const {
    const bool exists = RowIndex >= 0 && RowIndex < nTotleNum();
    // An editor counts lines from 1, and the header is one of them.
    const std::string line = exists ? fmt::format(" (line {})", Rows[RowIndex].RowIndex + 2) : "";
    return fmt::format("Table {}, row {}{}, column {}", szName, RowIndex, line, CellName);
}

}  // namespace Tools
