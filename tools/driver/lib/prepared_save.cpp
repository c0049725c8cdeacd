/*
 * Builds the records of a player part-way through the game and writes them as save files. The
 * constructor loads the tables, fills in the player's progress, marks guide steps as done and then
 * opens levels on the map. `Write` puts both records in place.
 */
#include "driver/lib/prepared_save.h"

#include "data/progress/map_list.h"
#include "data/progress/starting_values.h"
#include "data/storage/storage_tool.h"
#include "data/tables/table_mgr.h"
#include "data/util/island_levels.h"

namespace {

void PassTutorial(HeldraPlayerData& player, const Progress& progress) {
    // With the tutorial at level 3, steps of levels 0 to 2 count as done and those of 3 onwards do
    // not. Level 0 is treated as 1, so a player at level 1 still has it to come.
    const auto isBehind = [&](int level) { return !progress.tutorial || std::max(level, 1) < progress.level; };
    for (const HeldraGuideConfig& step : TableMgr::GetInstance().GetGuideList()) {
        if (isBehind(step.showInLevel)) player.GuideCompelete.push_back(step.id);
    }
    HeldraAnalyticsData& flags = player.PlayerFirstAnalyticsData.emplace();
    flags.FirstEnterGame = flags.FirstLevelEnd = flags.ControlOne = isBehind(1);
    flags.ControlTwo = isBehind(2);
    flags.ControlThree = isBehind(3);
    flags.LuckSkip = flags.AutoShowPiggy = player.PlayerIsOpenBox = !progress.tutorial;
}

template <SaveRecord T>
void WriteRecord(const T& record) {
    PosixFiles files;
    WriteFileAtomically(files, StorageTool::PathOf<T>(), nrbf::Serialize(record));
}

}  // namespace

PreparedSave::PreparedSave(const Progress& progress) : player(NewPlayerRecord("")) {
    // Must come before `PassTutorial`, which goes through the guide table.
    TableMgr::GetInstance().LoadTables();

    player.PlayerLevelId = progress.level;
    player.PlayerMapId = IslandOfLevel(progress.level);
    player.PlayerGold = progress.gold;
    player.PlayerUniversal = player.PlayerBackCard = player.PlayerAddFive = progress.items;
    player.PlayerFreeCard = player.PlayerFreeLuckCard = progress.items;
    // Level 4 with 3 stars gives three levels won and 9 stars; level 1 gives none.
    for (int level = 1; level < progress.level; ++level) {
        player.LevelCompelete.push_back(level);
        player.TotalStarNum += progress.stars;
        ++player.TotalPlayLevelNum;
    }
    PassTutorial(player, progress);

    OpenLevelsUpTo(game.MapDatas, progress.level, progress.stars);
    AddAbsentFeatures(game);
    game.ShowSevenSignData->IsShowSign = !progress.tutorial;
}

void PreparedSave::Write() const {
    WriteRecord(player);
    WriteRecord(game);
    // Or the next start would give the files what an earlier run saved.
    PosixFiles().Remove(StorageTool::JournalPath());
}
