/*
 * Checks the shape of the tables behind each kind that FOR_EACH_TABLE_KIND names: the table
 * exists, has rows, has exactly the columns of its row type, and has ids that are not taken. The
 * ids gather in one set per kind, so two maps' tables of one kind may not share an id, while
 * tables of different kinds may.
 */
#include <set>

#include "content/content_test.h"
#include "data/tables/table_kind.h"

namespace {

template <class Kind>
void ExpectWellFormed(int mapId, std::set<int>& ids) {
    using Row = typename Kind::Row;
    const std::string name = Kind::TableName(mapId);
    const Tools::ExcelTable* table = Tools::TableReader::FindTable(name);
    // A failed ASSERT leaves this function only, so the loop over the maps goes on to the next
    // table.
    ASSERT_TRUE(table) << "Table " << name << " is missing, or comes after one with a bad cell";
    EXPECT_GT(table->nTotleNum(), 0) << "Table " << name << " has no rows";

    std::vector<std::string> columns;
    // A default row is enough, since just the column names are read from it.
    const Row blank;
    ForEachColumn(blank, [&](std::string_view column, const auto&) { columns.emplace_back(column); });
    EXPECT_THAT(table->Title.TitleInner, testing::UnorderedElementsAreArray(columns)) << "Table " << name;

    for (int index = 0; index < table->nTotleNum(); ++index) {
        const int id = ReadRow<Row>(*table, index).id;
        EXPECT_TRUE(ids.insert(id).second) << table->PlaceOf(index, "id") << ": " << id << " is taken";
        // A row may have fewer cells than there are columns, but not more.
        EXPECT_LE(table->Rows[index].TableInner.size(), columns.size()) << table->PlaceOf(index, columns.back());
    }
}

template <class Kind>
void ExpectWellFormed() {
    std::set<int> ids;
    for (int mapId = 1; mapId <= Kind::TableCount(); ++mapId) ExpectWellFormed<Kind>(mapId, ids);
}

TEST_F(Content, EveryTableHasItsColumnsAndReadableRowsWithIdsOfTheirOwn) {
#define PER_ISLAND(Row, ...) ExpectWellFormed<TableKind<Row, true>>();
#define SINGLE(Row, ...) ExpectWellFormed<TableKind<Row, false>>();
    FOR_EACH_TABLE_KIND(PER_ISLAND, SINGLE)
#undef PER_ISLAND
#undef SINGLE
}

}  // namespace
