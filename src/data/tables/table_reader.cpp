/*
 * Reads table texts from the assets, or from a file if allowed, and keeps the parsed tables by
 * name in one shared cache. LoadResouceTable fills the cache; the cell reads go through Table,
 * which puts an empty table in place of an unknown name, so they need no null check. FindTable is
 * the lookup for callers that must tell the two cases apart.
 */
#include "data/tables/table_reader.h"

#include <map>

#include "core/log/debuger.h"
#include "engine/core/global.h"
#include "engine/files/files.h"

namespace Tools {
namespace {

// Both are maps because their elements stay put on insertion: a table handed out by pointer or
// reference survives later loads.
struct Cache {
    std::map<std::string, ExcelTable, std::less<>> tableDict;
    /// Empty tables under the names that were asked for and never loaded.
    std::map<std::string, ExcelTable> missing;
};

}  // namespace

void TableReader::LoadResouceTable(const std::string& TableResourcePath, const std::string& TableName,
                                   const std::function<void()>& callBack, bool isAbsolutePath) {
    std::string text = engine::ReadAsset(TableResourcePath + ".tsv").value_or("");
    // The fallback takes the path as it stands, without the ".tsv" that the asset name gets.
    if (text.empty() && isAbsolutePath) text = engine::ReadFile(TableResourcePath).value_or("");
    if (text.empty()) {
        VeskEngine::Debuger::Log("TableResourcePath = {0}", TableResourcePath);
        engine::ReportMissingAsset(TableResourcePath);
        return;
    }
    // For a name already present, try_emplace changes nothing, so references to the first table
    // keep their content. The callback below still runs in that case.
    const bool isNew = engine::Global<Cache>().tableDict.try_emplace(TableName, TableName, std::move(text)).second;
    if (!isNew) VeskEngine::Debuger::Log("table is exist.TableName={0}", TableName);
    if (callBack) callBack();
}

const ExcelTable* TableReader::FindTable(std::string_view tableName) {
    const auto& tables = engine::Global<Cache>().tableDict;
    const auto table = tables.find(tableName);
    return table == tables.end() ? nullptr : &table->second;
}

const ExcelTable& TableReader::Table(std::string_view tableName) {
    if (const ExcelTable* table = FindTable(tableName)) return *table;
    return engine::Global<Cache>().missing.try_emplace(std::string(tableName), tableName, "").first->second;
}

std::string TableReader::GetStringFromTable(std::string_view tableName, int RowIndex, std::string_view CellName) {
    return std::string(Table(tableName).GetTextByRowIndexCellName(RowIndex, CellName));
}

int TableReader::GetIntFromTable(std::string_view tableName, int RowIndex, std::string_view CellName) {
    return Table(tableName).GetInt(RowIndex, CellName);
}

float TableReader::GetSingleFromTable(std::string_view tableName, int RowIndex, std::string_view CellName) {
    return Table(tableName).GetSingle(RowIndex, CellName);
}

int TableReader::GetTableTotleRowNum(std::string_view tableName) {
    return Table(tableName).nTotleNum();
}

}  // namespace Tools
