#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows.h"
#include "data/tables/table_kinds.h"

/// Owns the rows of the 72 tables, which never change once they are loaded. table_kinds.h names the getters. An id
/// without a row gives null. The per-island kinds share one list and one id space, so their `mapId` only says which
/// table to read while the list is empty.
class TableMgr {
public:
    static TableMgr& GetInstance();
    TableMgr();
    ~TableMgr();

    /// Loads every table before it returns, and calls back for each one found. A row with a cell that cannot be read
    /// is logged and left out, and so is a table that lacks a column; the other tables load all the same.
    void LoadTables(const std::function<void()>& callBack = {});
    /// Lists the rows of a table that the reader has parsed. Ignores a name that is not in `TableNameList`.
    void DoPreLoadTable(std::string_view name);
    /// In load order.
    const std::vector<std::string>& TableNameList() const;

#define DECLARE_PER_ISLAND(Row, List, ByID, FromList, Read) \
    const std::vector<Row>& List(int mapId);                \
    const Row* ByID(int mapId, int id);                     \
    const Row* FromList(int mapId, int id);                 \
    static Row Read(int mapId, int index);
#define DECLARE_SINGLE(Row, List, ByID, FromList, Read) \
    const std::vector<Row>& List();                     \
    const Row* ByID(int id);                            \
    const Row* FromList(int id);                        \
    static Row Read(int index);
    FOR_EACH_TABLE_KIND(DECLARE_PER_ISLAND, DECLARE_SINGLE)
#undef DECLARE_PER_ISLAND
#undef DECLARE_SINGLE

    const HeldraConstConfig* GetConstByID(ConstConfigId id) {
        return GetConstByID(static_cast<int>(id));
    }

private:
    struct Kinds;
    std::unique_ptr<Kinds> kinds_;
};
