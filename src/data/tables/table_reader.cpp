#include "data/tables/table_reader.h"

#include <map>

#include "core/log/debuger.h"
#include "engine/core/global.h"
#include "engine/files/files.h"

namespace Tools {
namespace {

struct Cache {
    std::map<std::string, ExcelTable, std::less<>> tableDict;
};

template <class Read>
auto ReadFrom(std::string_view tableName, Read read) {
    const ExcelTable* table = TableReader::FindTable(tableName);
    return table ? read(*table) : read(ExcelTable(tableName, ""));
}

}  // namespace

void TableReader::LoadResouceTable(const std::string& TableResourcePath, const std::string& TableName,
                                   const std::function<void()>& callBack, bool isAbsolutePath) {
    std::string text = engine::ReadAsset(TableResourcePath + ".tsv").value_or("");
    if (text.empty() && isAbsolutePath) text = engine::ReadFile(TableResourcePath).value_or("");
    if (text.empty()) {
        VeskEngine::Debuger::Log("TableResourcePath = {0}", TableResourcePath);
        return;
    }
    const bool isNew = engine::Global<Cache>().tableDict.try_emplace(TableName, TableName, std::move(text)).second;
    if (!isNew) VeskEngine::Debuger::Log("table is exist.TableName={0}", TableName);
    if (callBack) callBack();
}

const ExcelTable* TableReader::FindTable(std::string_view tableName) {
    const auto& tables = engine::Global<Cache>().tableDict;
    const auto table = tables.find(tableName);
    return table == tables.end() ? nullptr : &table->second;
}

std::string TableReader::GetStringFromTable(std::string_view tableName, int RowIndex, std::string_view CellName) {
    const ExcelTable* table = FindTable(tableName);
    return std::string(table ? table->GetTextByRowIndexCellName(RowIndex, CellName) : "");
}

int TableReader::GetIntFromTable(std::string_view tableName, int RowIndex, std::string_view CellName) {
    return ReadFrom(tableName, [&](const ExcelTable& table) { return table.GetInt(RowIndex, CellName); });
}

float TableReader::GetSingleFromTable(std::string_view tableName, int RowIndex, std::string_view CellName) {
    return ReadFrom(tableName, [&](const ExcelTable& table) { return table.GetSingle(RowIndex, CellName); });
}

int TableReader::GetTableTotleRowNum(std::string_view tableName) {
    const ExcelTable* table = FindTable(tableName);
    return table ? table->nTotleNum() : 0;
}

}  // namespace Tools
