/*
 * Checks that the island, marker, branch and box tables agree with each other and with the level
 * ranges in the code. Many tests work out what a cell should hold from the level range, the branch
 * list and the box levels, then compare. `BranchOf` decides where a level lies, with null for the
 * main path, and the marker, branch and box tests all rest on its answer. The same split decides
 * whether a box is placed by a branch row or by the island's own box row.
 */
#include <numeric>

#include "content/content_test.h"
#include "data/util/find_by.h"

using namespace testing;

namespace {

constexpr int kTreasureCards = 9;
constexpr int kFixedRewardBox = 1;
/// With its stars.
constexpr engine::Vec2 kMarkerSize{88, 89};

// For example, 5 and 3 give 5, 6, 7.
std::vector<int> Consecutive(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class IslandContent : public Content {
protected:
    static const HeldraGameLevelData& Island(int mapId) { return Required(Tables().GetLevelDataByID(mapId), mapId); }

    static std::vector<int> BoxLevels(int mapId) { return Cell(Island(mapId), Island(mapId).boxInfo).Ints(); }

    /// Null for a level with a marker of its own on the island.
    static const HeldraBranchLevelConfig* BranchOf(int level) {
        // The first branch that lists the level wins. Callers compare the result by address, so it
        // has to point into the table's own list, not at a copy of the row.
        for (const auto& branch : Tables().GetBranchLevelList()) {
            if (ListHolds(Cell(branch, branch.allLevels).Ints(), level)) return &branch;
        }
        return nullptr;
    }

    /// The ids of the island's boxes that lie in the branch or, for null, on the main path.
    static std::vector<int> BoxesIn(int mapId, const HeldraBranchLevelConfig* branch) {
        std::vector<int> boxes;
        int boxId = 0;
        for (int level : BoxLevels(mapId)) {
            // A box's id is its position in `boxInfo`, counted from 1, so the count must rise for
            // skipped boxes too. With box levels 5, 9, 14 and only 9 in a branch, that branch gets
            // {2} and the main path {1, 3}.
            ++boxId;
            if (BranchOf(level) == branch) boxes.push_back(boxId);
        }
        return boxes;
    }

    static void ExpectMarkers(const Cell& places, std::size_t count) {
        const std::vector<engine::Vec2> points = places.Points();
        EXPECT_EQ(points.size(), count) << places;
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                // Two markers overlap only if they are too close on both axes. An offset of 88,10
                // passes because the boxes merely touch, while 87,88 fails.
                const engine::Vec2 apart = glm::abs(points[i] - points[j]);
                EXPECT_TRUE(apart.x >= kMarkerSize.x || apart.y >= kMarkerSize.y)
                    << j << " and " << i << ": " << places;
            }
        }
    }

    template <class Row>
    static void ExpectBoxes(const Row& row, const std::vector<int>& boxIds) {
        EXPECT_EQ(Cell(row, row.boxId).Ints(), boxIds) << Cell(row, row.boxId);
        // Both lists need one "x,y" place for each box id; a different number throws in `Split`.
        for (const Cell& places : {Cell(row, row.boxPos), Cell(row, row.moveBoxPos)}) {
            for (const Cell& place : places.Split('|', boxIds.size())) EXPECT_THAT(place.Ints(), SizeIs(2)) << place;
        }
    }
};

TEST_F(IslandContent, HoldsTheLevelsThatTheCodeCountsOn) {
    ExpectNumbered(Tables().GetLevelDataList(), kIslandCount);
    for (const auto& island : Tables().GetLevelDataList()) {
        const LevelRange levels = LevelsOfIsland(island.id);
        EXPECT_EQ(island.totalLevel, levels.Count()) << Cell(island, island.totalLevel);
        const Cell bosses(island, island.bossLevel);
        for (int level : bosses.Ints()) EXPECT_TRUE(levels.Holds(level)) << bosses;
    }
}

TEST_F(IslandContent, MarkersFollowTheLevelsWithOneRootForEachBranch) {
    for (int mapId = 1; mapId <= kIslandCount; ++mapId) {
        std::vector<std::string> markers;
        for (int level : Consecutive(LevelsOfIsland(mapId).first, LevelsOfIsland(mapId).Count())) {
            const HeldraBranchLevelConfig* branch = BranchOf(level);
            const std::string marker = branch ? fmt::format("s{}", branch->id) : std::to_string(level);
            // Levels of one branch collapse into a single marker: levels 1 to 6 with 3 and 4 in
            // branch 2 give "1,2,s2,5,6". Only the last marker is compared, so a branch broken by
            // another level would appear twice and not match.
            if (markers.empty() || markers.back() != marker) markers.push_back(marker);
        }
        const auto& row = Required(Tables().GetLevelPosByID(mapId), mapId);
        EXPECT_EQ(row.realLevelId, fmt::to_string(fmt::join(markers, ","))) << Cell(row, row.realLevelId);
        ExpectMarkers(Cell(row, row.levelPos), markers.size());
    }
}

TEST_F(IslandContent, BranchesAreRunsInsideAnIslandWithABox) {
    for (const auto& branch : Tables().GetBranchLevelList()) {
        const Cell allLevels(branch, branch.allLevels);
        const std::vector<int> levels = allLevels.Ints();
        // An empty list must stop the test here, since `front` and `back` are read next.
        ASSERT_FALSE(levels.empty()) << allLevels;
        EXPECT_EQ(levels, Consecutive(levels.front(), std::ssize(levels))) << allLevels;
        // Strict at both ends: on an island of levels 11 to 20, a branch can cover 12 to 19 at
        // most, so the first and last levels keep their own markers.
        EXPECT_GT(levels.front(), LevelsOfIsland(branch.mapId).first) << allLevels;
        EXPECT_LT(levels.back(), LevelsOfIsland(branch.mapId).last) << allLevels;
        // As `BranchOf` returns the first match, a level listed twice is reported at the later of
        // the two branches.
        for (int level : levels) EXPECT_EQ(BranchOf(level), &branch) << level << " is in two: " << allLevels;
        ExpectMarkers(Cell(branch, branch.levelPos), levels.size());

        const std::vector<int> boxes = BoxesIn(branch.mapId, &branch);
        ASSERT_FALSE(boxes.empty()) << Cell(branch, branch.boxId);
        ExpectBoxes(branch, boxes);
    }
}

TEST_F(IslandContent, BoxesLieWhereTheArrowCanGoOnFromThem) {
    for (const auto& island : Tables().GetLevelDataList()) {
        const Cell boxInfo(island, island.boxInfo);
        const std::vector<int> levels = boxInfo.Ints();
        EXPECT_EQ(std::ssize(levels), island.totalBox) << boxInfo;
        // Guards the `front` call below and keeps the number of boxes within what a row can hold.
        ASSERT_THAT(levels, SizeIs(AllOf(Ge(1), Le(island.kMaxBoxes)))) << boxInfo;
        // Looks for a neighbour that does not rise: 5, 9, 9 is caught at the second 9, and
        // reaching the end means strictly rising levels.
        EXPECT_EQ(std::ranges::adjacent_find(levels, std::greater_equal()), levels.end()) << boxInfo;
        EXPECT_FALSE(BranchOf(levels.front())) << "box 1 is off the main path: " << boxInfo;
        for (int level : levels) {
            // The island's last level is ruled out so that `level + 1`, looked up next, is still
            // on the same island.
            EXPECT_THAT(level, AllOf(Ge(LevelsOfIsland(island.id).first), Lt(LevelsOfIsland(island.id).last)))
                << boxInfo;
            EXPECT_FALSE(BranchOf(level + 1)) << "the level after " << level << " has no marker: " << boxInfo;
        }
        // Null selects the boxes on the main path; those in branches are compared in the branch
        // test.
        ExpectBoxes(Required(Tables().GetBoxPosByID(island.id), island.id), BoxesIn(island.id, nullptr));
    }
}

TEST_F(IslandContent, BoxesHoldARewardOrATreasureGameThatItsPoolCanPay) {
    for (const auto& island : Tables().GetLevelDataList()) {
        const Cell pool(island, island.ranBoxReward);
        for (int boxId = 1; boxId <= island.totalBox; ++boxId) {
            // The first part tells the kind of box and decides how the second is read: as items,
            // or as one or two card numbers.
            const std::vector<Cell> box = Cell(island, island.box(boxId)).Split('|', 2);
            if (box[0].Int() == kFixedRewardBox) {
                ExpectReward(box[1], ',', '*');
                continue;
            }
            const std::vector<int> bomb = box[1].Ints();
            ASSERT_THAT(bomb, SizeIs(AnyOf(1, 2))) << box[1];
            // Comparing the sorted list with itself proves that it was in ascending order, which
            // lets `back` below stand for the larger number. "3,6" passes and "6,3" fails.
            EXPECT_THAT(bomb, AllOf(Each(AllOf(Ge(2), Le(kTreasureCards))), WhenSorted(bomb))) << box[1];
            // For "3,6" the pool must list at least 5 items, one fewer than the larger number.
            EXPECT_GE(std::ssize(ExpectReward(pool)), bomb.back() - 1) << pool;
        }
    }
    ExpectNumbered(Tables().GetBoxRewardPosList(), kTreasureCards);
    for (const auto& card : Tables().GetBoxRewardPosList()) {
        EXPECT_THAT(Cell(card, card.pos).Ints(), SizeIs(2)) << Cell(card, card.pos);
    }
}

}  // namespace
