/*
 * Checks how tab-separated tables become records. ExcelTable is tested on text alone: which cell
 * answers, and which text counts as a number. The tests on Tables swap assets first and then load
 * them all through TableMgr, since a change to an asset after the load would come too late. A cell
 * that cannot be read throws TableError in ExcelTable; during a load it costs a row or a table and
 * leaves a line in the log.
 */
#include "data/data_test.h"
#include "data/tables/table_mgr.h"
#include "engine/files/files.h"

using namespace testing;
using Tools::ExcelTable;
using Tools::TableError;

namespace {

TEST(ExcelTable, TheFirstRowAnswersForEmptyUndefinedAndMissingCells) {
    // The first of two columns named a counts, so "never" is not seen. The blank line is skipped,
    // but the line of tabs is a row and takes all its cells from the first one. Spaces around y
    // are kept.
    const ExcelTable table("T", "id\ta\tb\ta\r\n1\tx\t\tnever\r\n\r\n2\tundefined\t\n3\n\t\t\n4\t y \tz\n");
    std::vector<std::string> rows;
    for (int row = 0; row < table.nTotleNum(); ++row) {
        const auto cell = [&](const char* column) { return table.GetTextByRowIndexCellName(row, column); };
        rows.push_back(fmt::format("{}/{}/{}", cell("id"), cell("a"), cell("b")));
    }
    EXPECT_THAT(rows, ElementsAre("1/x/", "2/x/", "3/x/", "1/x/", "4/ y /z"));
    EXPECT_EQ(table.GetTextByRowIndexCellName(5, "id"), "");
    EXPECT_EQ(table.GetTextByRowIndexCellName(0, "ID"), "");
    // With no cell in the first row either, the answer is the word "undefined"; an empty cell
    // there gives empty text, as b does above.
    EXPECT_EQ(ExcelTable("T", "a\tb\n1\n2").GetTextByRowIndexCellName(1, "b"), "undefined");
    EXPECT_EQ(ExcelTable("T", "\na\n1").nTotleNum(), 2) << "without a header every line is a row";
    EXPECT_EQ(ExcelTable("T", "\xEF\xBB\xBFid\n7").GetInt(0, "id"), 7) << "a byte-order mark is no part of a name";
}

TEST(ExcelTable, ReadsNumbers) {
    // The second column and the tab keep an empty cell from making the whole line blank, which
    // would be skipped as no row.
    const auto table = [](std::string cell) { return ExcelTable("T", "n\tother\n" + cell + "\t"); };
    // Whole numbers are cut towards zero, not rounded: 7.99 gives 7 and -3.7 gives -3.
    for (const auto& [cell, number] : {std::pair("7.99", 7), {"-3.7", -3}, {"-0.5", 0}, {" +12 ", 12}}) {
        EXPECT_EQ(table(cell).GetInt(0, "n"), number) << cell;
    }
    // A comma is dropped, not read as a decimal point, so 1,5 is 15.
    for (const auto& [cell, number] : {std::pair("1.5", 1.5f), {"1,5", 15}, {" -2e2", -200}, {".5", 0.5f}}) {
        EXPECT_EQ(table(cell).GetSingle(0, "n"), number) << cell;
    }
    // .5 is refused here although GetSingle takes it, and 2147483648 is one more than an int can
    // hold.
    for (const char* cell : {"", " ", ".5", "undefined", "1x", "2147483648"}) {
        EXPECT_THROW(table(cell).GetInt(0, "n"), TableError) << cell;
    }
    for (const char* cell : {"", "x", "nan", "1e99"}) EXPECT_THROW(table(cell).GetSingle(0, "n"), TableError) << cell;
}

class Tables : public DataTest {
protected:
    // Assets have to be replaced before this call, which starts the engine and reads them.
    TableMgr& Load() {
        StartEngine();
        TableMgr::GetInstance().LoadTables([this] { ++tablesFound; });
        return TableMgr::GetInstance();
    }

    int tablesFound = 0;
};

TEST_F(Tables, IslandsShareOneIdSpaceInWhichTheLowestWins) {
    UseTable<HeldraMapData>({{{"id", "900"}, {"fmask9", "first"}}}, "1");
    UseTable<HeldraMapData>({{{"id", "900"}, {"fmask9", "second"}}}, "2");
    RemoveAsset("Data/HeldraMapData4.tsv");
    UseTable<HeldraMapData>({{{"id", "901"}}}, "5");
    TableMgr& tables = Load();

    EXPECT_EQ(tablesFound, 71);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Data/HeldraMapData4")));
    // Asked for through island 2, id 900 still gives the row of island 1, the lowest that has it.
    EXPECT_EQ(tables.GetMapDataByID(2, 900)->fmask(9), "first");
    // Island 5 comes after the missing table 4, so finding its row also shows that the load went
    // on.
    EXPECT_TRUE(tables.GetMapDataByID(1, 901));
    EXPECT_FALSE(tables.GetMapDataByID(1, 902));
    const std::size_t listed = tables.GetMapDataList(0).size();
    EXPECT_EQ(tables.GetMapDataList(1).size(), listed);
}

TEST_F(Tables, AMissIsRememberedForGood) {
    StartEngine();
    TableMgr& tables = TableMgr::GetInstance();
    // The lookup before the load finds nothing, and that answer is kept even once the row is
    // there. GetConstFromList does find it, so lookups by id have to wait for the load.
    EXPECT_FALSE(tables.GetConstByID(1));
    tables.LoadTables();
    EXPECT_FALSE(tables.GetConstByID(1));
    EXPECT_TRUE(tables.GetConstFromList(1));
}

TEST_F(Tables, ARowWithACellThatCannotBeReadIsLeftOutAndTheRestLoads) {
    const std::pair<const char*, const char*> badCells[] = {
        {"linkLoop", "yes"},         {"addFiveIsGains", "maybe"}, {"star1", "lots"}, {"linkType", ".5"},
        {"levelCost", "2147483648"}, {"handCardOff", "1.5x"},     {"addOff", "nan"},
    };
    std::vector<std::map<std::string, std::string>> rows{{{"id", "900"}, {"linkLoop", "TRUE"}}};
    // The seven rows share id 901, so a single one let through would make the lookup below
    // succeed.
    for (const auto& [column, text] : badCells) rows.push_back({{"id", "901"}, {column, text}});
    // Empty and undefined are not errors: both fall back on the first row, which gives 902 its
    // TRUE.
    rows.push_back({{"id", "902"}, {"star1", ""}, {"linkLoop", "undefined"}});
    // The last island's table: every table after it in the load order is still read.
    UseTable<HeldraGameConfig>(rows, "9");
    TableMgr& tables = Load();

    for (std::size_t row = 1; row <= std::size(badCells); ++row) {
        const std::string place =
            fmt::format("Table HeldraGameConfig9, row {} (line {}), column {}", row, row + 2, badCells[row - 1].first);
        EXPECT_THAT(engine::RecentLog(), Logged(place.c_str()));
    }
    EXPECT_FALSE(tables.GetGameConfigByID(9, 901));
    ASSERT_TRUE(tables.GetGameConfigByID(9, 902));
    EXPECT_EQ(tables.GetGameConfigByID(9, 902)->linkLoop, "TRUE");
    EXPECT_THAT(tables.GetCardLibList(0), Not(IsEmpty()));
    EXPECT_THAT(tables.GetShopList(), Not(IsEmpty()));
    EXPECT_THAT(tables.GetConstList(), Not(IsEmpty()));
}

TEST_F(Tables, AnEmptyNumberCellCostsItsRowAndAMissingColumnItsTable) {
    // The first row gives the later ones no gold to fall back on; the second has its own.
    UseTable<HeldraShopConfig>(
        {{{"id", "1"}, {"gold", ""}}, {{"id", "2"}, {"gold", "50"}}, {{"id", "3"}, {"gold", ""}}});
    ReplaceAsset("Data/HeldraTaskConfig.tsv", "id\ttaskDes\n1\tx\n2\ty\n");
    TableMgr& tables = Load();

    const auto linesOf = [](std::string_view table) {
        // The comma after the name keeps tables with a longer name out of the count.
        return std::ranges::count_if(engine::RecentLog(), [&](const engine::LogEntry& entry) {
            return entry.text.find(fmt::format("Table {},", table)) != std::string::npos;
        });
    };
    EXPECT_THAT(engine::RecentLog(), Logged("Table HeldraShopConfig, row 0 (line 2), column gold: \"\""));
    EXPECT_THAT(engine::RecentLog(), Logged("Table HeldraShopConfig, row 2 (line 4), column gold"));
    EXPECT_THAT(tables.GetShopList(), ElementsAre(Field(&HeldraShopConfig::id, 2)));
    EXPECT_THAT(engine::RecentLog(), Logged("Table HeldraTaskConfig, row 0 (line 2), column "));
    // Both rows lack the columns, but the table is given up at the first, so there is one line and
    // not one per row.
    EXPECT_EQ(linesOf("HeldraTaskConfig"), 1);
    EXPECT_THAT(tables.GetTaskList(), IsEmpty());
    // The tables after both in the load order.
    EXPECT_THAT(tables.GetLevelPosList(), Not(IsEmpty()));
    EXPECT_THAT(tables.GetConstList(), Not(IsEmpty()));
    EXPECT_THAT(tables.GetKingRobateList(), Not(IsEmpty()));
}

TEST_F(Tables, ABadFirstRowIsInTheLogFileAndTheIslandPlays) {
    UseTable<HeldraShopConfig>({{{"id", "1"}, {"gold", ""}}, {{"id", "2"}, {"gold", "50"}}});
    Launch();

    EXPECT_TRUE(game->Shows("GameIsLandView"));
    EXPECT_GT(PlayMgr().GetPlayerGoldNum(), 0);
    // Views alone could open without any level, so the level itself must have content.
    EXPECT_THAT(game->Find("GameIsLandView/GameIslandLayer/GameLayer/LevelRoot")->Children(), Not(IsEmpty()));
    const std::filesystem::directory_iterator log(config.dataFolder / "Log");
    // The message has to be in the file on disk as well, not only among the recent entries in
    // memory.
    EXPECT_THAT(engine::ReadFile(log->path()).value(), HasSubstr("Table HeldraShopConfig, row 0"));
}

}  // namespace
