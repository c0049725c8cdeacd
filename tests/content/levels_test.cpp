/*
 * Checks the tables that describe single levels: their rows, desk layouts, card supplies, rules
 * and special cards. Desks are read layer by layer, with layer 1 at the bottom and `allLayers` at
 * the top. Tests that span all islands walk one table's whole list and use the level id to find
 * the matching row in another. The row check comes before the deal check in the first test,
 * because dealing a level draws on those rows.
 */
#include <numeric>

#include "cardplay/deal/desk_layout.h"
#include "cardplay/deal/level_check.h"
#include "cardplay/model/card_config_type.h"
#include "content/content_test.h"
#include "data/tables/table_kind.h"

using namespace testing;

namespace {

// Adds up the cards of all layers, and throws if the level has no layout.
int DeskSize(int level) {
    const auto& layout = Required(TableMgr::GetInstance().GetMapDataByID(IslandOfLevel(level), level), level);
    int cards = 0;
    for (int layer = 1; layer <= layout.allLayers; ++layer) cards += std::ssize(ReadDeskLayer(layout, layer));
    return cards;
}

template <class Row>
void ExpectEachIslandsLevels() {
    using Kind = TableKind<Row, true>;
    for (int mapId = 1; mapId <= kIslandCount; ++mapId) {
        const LevelRange levels = LevelsOfIsland(mapId);
        const std::string table = Kind::TableName(mapId);
        // A wrong row count ends this helper at once, before the loop can ask for a row that the
        // table does not have. The macro's calls for other kinds still run.
        ASSERT_EQ(Tools::TableReader::GetTableTotleRowNum(table), levels.Count()) << "Table " << table;
        for (int index = 0; index < levels.Count(); ++index) {
            // Rows must follow the level order: if an island starts at level 11, index 3 must hold
            // id 14.
            EXPECT_EQ(Kind::Read(mapId, index).id, levels.first + index) << "Table " << table << ", row " << index;
        }
    }
}

TEST_F(Content, EveryLevelHasItsSixRowsAndCanBeDealt) {
// The list of table kinds calls this for kinds split by island and `SINGLE`, which expands to
// nothing, for the rest. A per-island kind added to that list is thus checked without a change
// here.
#define PER_ISLAND(Row, ...) ExpectEachIslandsLevels<Row>();
#define SINGLE(...)
    FOR_EACH_TABLE_KIND(PER_ISLAND, SINGLE)
#undef PER_ISLAND
#undef SINGLE
    if (HasFatalFailure()) return;
    // Reached only if no helper failed fatally. An assertion leaves just the function it stands
    // in, so the test has to ask for such failures itself.
    for (int level = 1; level <= kLastLevel; ++level)
        EXPECT_EQ(FindLevelFault(IslandOfLevel(level), level), std::nullopt);
}

TEST_F(Content, CoverListsMirrorEachOther) {
    using Covers = std::set<std::pair<int, int>>;  // lower card, upper card
    for (const auto& layout : Tables().GetMapDataList(kAllIslands)) {
        // Empty for layer 1, so a card in the lowest layer that claims to cover another is
        // reported.
        Covers fromBelow;
        for (int layer = 1; layer <= layout.allLayers; ++layer) {
            Covers fromHere, forNextLayer;
            for (const CardBaseData& card : ReadDeskLayer(layout, layer)) {
                // Both sides write the pair in the same order: card 5 naming 2 below it and card 2
                // naming 5 above it both give (2, 5). Sets make the order of the lists irrelevant.
                for (int lower : card.bottomCardList) fromHere.emplace(lower, card.Index);
                for (int upper : card.topCardList) forNextLayer.emplace(card.Index, upper);
            }
            EXPECT_EQ(fromHere, fromBelow) << Cell(layout, layout.mask(layer));
            fromBelow = forNextLayer;
        }
        // Whatever the top layer left here names a card above it, where there is no layer.
        EXPECT_THAT(fromBelow, IsEmpty()) << Cell(layout, layout.fmask(layout.allLayers));
    }
}

TEST_F(Content, LibrariesAndScriptsHaveAFaceForEveryDeskCard) {
    for (const auto& library : Tables().GetCardLibList(kAllIslands)) {
        int asked = 0, lost = 0;
        for (const Cell& entry : Cell(library, library.cardInfo).Split('|')) {
            const std::vector<Cell> group = entry.Split(',', 2);
            const CardConfigType kind{group[0].Int()};
            asked += group[1].Int();
            // For these two kinds only full groups of five count, so 13 cards asked for lose 3.
            if (kind == CardConfigType::huangjia || kind == CardConfigType::tonghua) lost += group[1].Int() % 5;
        }
        // With 30 asked for, a `totalNum` of 28 and 3 lost, 27 faces remain, enough for a desk of
        // up to 27 cards.
        EXPECT_GE(std::max(asked, library.totalNum) - lost, DeskSize(library.id)) << Cell(library, library.totalNum);
    }
    for (const auto& script : Tables().GetControlLevelList()) {
        const Cell desk(script, script.deskCards);
        // A script may list more faces than the desk needs, but not fewer.
        EXPECT_GE(std::ssize(desk.Ints()), DeskSize(script.id)) << desk;
        ExpectFaces(desk);
        ExpectFaces(Cell(script, script.handCards));
    }
}

TEST_F(Content, RulesAreInRange) {
    for (const auto& rules : Tables().GetGameConfigList(kAllIslands)) {
        EXPECT_THAT(rules.star2, AllOf(Gt(rules.star1), Lt(rules.star3))) << Cell(rules, rules.star2);
        EXPECT_THAT(rules.linkType, AnyOf(1, 2)) << Cell(rules, rules.linkType);
        EXPECT_THAT(rules.startLink, AnyOf(1, 2, 3)) << Cell(rules, rules.startLink);
        EXPECT_NO_THROW(Cell(rules, rules.addFiveIsGains).Bool());
        // Without items the odds are not read, so their cells may hold anything.
        if (rules.itemInfo == "null") continue;

        const std::vector<int> percents = Cell(rules, rules.itemRan).Ints('|');
        EXPECT_LE(std::reduce(percents.begin(), percents.end()), 100) << Cell(rules, rules.itemRan);
        EXPECT_THAT(Cell(rules, rules.firstRan).Int(), AllOf(Ge(0), Le(100))) << Cell(rules, rules.firstRan);
        // Each percentage needs its own reward: "30|20" calls for two rewards around '|' and
        // leaves 50 percent without one.
        for (const Cell& reward : Cell(rules, rules.itemInfo).Split('|', percents.size())) ExpectReward(reward, '&');
    }
}

TEST_F(Content, LevelsWithLoopingLinksHaveNoRedRain) {
    for (const auto& rain : Tables().GetRedRainConfigList(kAllIslands)) {
        const auto& rules = Required(Tables().GetGameConfigByID(kAllIslands, rain.id), rain.id);
        // Kinds are compared by number, so the limit depends on the order of `CardConfigType`: 0
        // alone when links loop, otherwise anything up to `lianpai`.
        const int lastKind = cell::ToBool(rules.linkLoop) ? 0 : static_cast<int>(CardConfigType::lianpai);
        EXPECT_LE(rain.bornType, lastKind) << Cell(rain, rain.bornType);
    }
}

TEST_F(Content, TheBombIsAlwaysPlacedAndFound) {
    for (const auto& bomb : Tables().GetGasBombConfigList(kAllIslands)) {
        if (bomb.bornProbality == "0") continue;
        const auto& layout = Required(Tables().GetMapDataByID(kAllIslands, bomb.id), bomb.id);
        const Cell odds(bomb, bomb.bornProbality);
        int percent = 0;
        for (const Cell& entry : odds.Split('|')) {
            const std::vector<Cell> pair = entry.Split(',', 2);
            const int layer = pair[0].Int();
            percent += pair[1].Int();
            // Must hold before the layer is read on the next line.
            ASSERT_THAT(layer, AllOf(Ge(1), Le(layout.allLayers))) << odds;
            const std::vector<CardBaseData> cards = ReadDeskLayer(layout, layer);
            EXPECT_FALSE(cards.empty()) << odds;
            // The top layer has nothing above it, so its cards are exempt from the check below,
            // which wants every card in a chosen layer to be covered.
            if (layer == layout.allLayers) continue;
            EXPECT_THAT(cards, Each(Field(&CardBaseData::topCardList, Not(IsEmpty())))) << odds;
        }
        // "1,40|2,60" adds up to 100; a smaller sum would leave some chance that no layer is
        // picked.
        EXPECT_EQ(percent, 100) << odds;
    }
}

}  // namespace
