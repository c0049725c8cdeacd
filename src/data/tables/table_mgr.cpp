/*
 * Builds one typed row store for each kind in FOR_EACH_TABLE_KIND and routes both loading by name
 * and the typed getters to it. The constructor registers the table names of each kind, each with a
 * callback that lists that table's rows. LoadTables then walks the names in that order: the reader
 * parses the text first, and the callback fills the store from it.
 */
#include "data/tables/table_mgr.h"

#include <map>

#include "data/tables/table_kind.h"
#include "engine/core/global.h"

struct TableMgr::Kinds {
#define PER_ISLAND(Row, ...) TableKind<Row, true> Row##_;
#define SINGLE(Row, ...) TableKind<Row, false> Row##_;
    FOR_EACH_TABLE_KIND(PER_ISLAND, SINGLE)
#undef PER_ISLAND
#undef SINGLE

    std::vector<std::string> names;
    // The transparent comparison lets DoPreLoadTable search with a string_view without building a
    // string.
    std::map<std::string, std::function<void()>, std::less<>> listers;

    template <class Kind>
    void Register(Kind& kind) {
        // Map ids count from 1 up to and including TableCount(), so a count of 3 registers the
        // names for 1, 2 and 3.
        for (int mapId = 1; mapId <= Kind::TableCount(); ++mapId) {
            names.push_back(Kind::TableName(mapId));
            // Keeps a reference to the kind, which stays valid because Kinds sits on the heap
            // behind kinds_ and is not moved. The map id is copied, as the loop variable is gone
            // when the callback runs.
            listers[names.back()] = [&kind, mapId] { kind.List(mapId); };
        }
    }
};

TableMgr& TableMgr::GetInstance() {
    return engine::Global<TableMgr>();
}

TableMgr::TableMgr() : kinds_(std::make_unique<Kinds>()) {
#define REGISTER(Row, ...) kinds_->Register(kinds_->Row##_);
    FOR_EACH_TABLE_KIND(REGISTER, REGISTER)
#undef REGISTER
}

TableMgr::~TableMgr() = default;

void TableMgr::LoadTables(const std::function<void()>& callBack) {
    for (const std::string& name : TableNameList()) {
        // Must come before the listing below, which needs the parsed text. The caller's callback
        // runs inside this call, so before this table's rows are listed here.
        Tools::TableReader::LoadResouceTable("Data/" + name, name, callBack, false);
        DoPreLoadTable(name);
    }
}

void TableMgr::DoPreLoadTable(std::string_view name) {
    if (const auto lister = kinds_->listers.find(name); lister != kinds_->listers.end()) lister->second();
}

const std::vector<std::string>& TableMgr::TableNameList() const {
    return kinds_->names;
}

// clang-format off
#define PER_ISLAND(Row, GetList, GetByID, GetFromList, ReadByIndex)                                 \
    const std::vector<Row>& TableMgr::GetList(int mapId) { return kinds_->Row##_.List(mapId); }     \
    const Row* TableMgr::GetByID(int mapId, int id) { return kinds_->Row##_.ByID(id, mapId); }      \
    const Row* TableMgr::GetFromList(int mapId, int id) { return kinds_->Row##_.FromList(id, mapId); } \
    Row TableMgr::ReadByIndex(int mapId, int index) { return TableKind<Row, true>::Read(mapId, index); }
#define SINGLE(Row, GetList, GetByID, GetFromList, ReadByIndex)                    \
    const std::vector<Row>& TableMgr::GetList() { return kinds_->Row##_.List(); }  \
    const Row* TableMgr::GetByID(int id) { return kinds_->Row##_.ByID(id); }       \
    const Row* TableMgr::GetFromList(int id) { return kinds_->Row##_.FromList(id); } \
    Row TableMgr::ReadByIndex(int index) { return TableKind<Row, false>::Read(1, index); }
// clang-format on
FOR_EACH_TABLE_KIND(PER_ISLAND, SINGLE)
