/*
 * Steers the game by taps and moves, and compares its records and files with each other. The three
 * functions that take a Driver need a running game and leave it on another screen; the two that
 * compare change nothing. A failure leaves as an exception, whose text becomes the caller's
 * finding.
 */
#include "monkey/lib/checks.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cardplay/model/game_card_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "data/util/island_levels.h"
#include "driver/lib/island_walker.h"
#include "driver/lib/level_player.h"
#include "engine/files/files.h"
#include "monkey/lib/dice.h"
#include "monkey/lib/targets.h"

namespace {

// Judges by the last part of the path: "Page/Btn_Ok" weighs 30, "Btn_Ok/Icon" weighs 1. Without a
// slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
double WeightAsExit(const std::string& path) {
    constexpr std::string_view kExits[] = {"lose",        "colse", "Cancel",  "Quit",
                                           "Btn_Setting", "Next",  "Btn_Get", "Btn_Ok"};
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    return std::ranges::any_of(kExits, [name](auto word) { return name.find(word) != name.npos; }) ? 30 : 1;
}

// The island has to be the sole page, so one more page on top of it means not home, and its map
// button has to take a tap.
bool IsHome(const Driver& game) {
    return game.Pages() == std::vector<std::string>{"GameIsLandView"} && game.CanTap("GameIsLandView/UILayer/Btn_Map");
}

template <class Record>
void ReadSaveFile() {
    // Only a throw from Deserialize matters here, so its result is dropped. A file that ReadFile
    // does not give passes.
    if (const auto bytes = engine::ReadFile(StorageTool::PathOf<Record>())) nrbf::Deserialize<Record>(*bytes);
}

}  // namespace

void FindWayHome(Driver& game, Dice& dice) {
    constexpr int kMostTaps = 500;
    for (int tap = 0; tap < kMostTaps; ++tap) {
        // The wait comes before each tap, so a page that is still closing gets its chance to
        // finish.
        if (game.RunUntil([&] { return IsHome(game); }, 0.6)) return;
        const std::optional<Target> target = PickTarget(dice, WeightAsExit);
        // With nothing to aim at, a tap anywhere may still dismiss what shows.
        game.TapAt(target ? target->pixel : AnyPixel(dice));
    }
    throw std::runtime_error(fmt::format("there is no way home from {}", game.Pages()));
}

void FindWayToLevel(Driver& game) {
    // An earlier tap may still be about to open a page.
    if (game.RunUntil([&] { return !IsHome(game); }, 3)) return;
    // The walk is made only while the selected island is the one that the player has reached.
    if (PlayMgr().selectMapId != PlayMgr().playerInfo.PlayerMapId) return;
    IslandWalker::Diary diary;
    IslandWalker(game, diary).WalkToStartPage();
}

void PlayRound(Driver& game, int cardsToLeave) {
    try {
        LevelPlayer player(game);
        while (player.WaitForTurn() && std::ssize(CardMgr().DeskCards()) > cardsToLeave) {
            // The order matters: a refill is tried only when no move is left, and giving up only
            // when the refill fails too.
            if (!player.MakeMove() && !player.Refill()) player.GiveUp();
        }
    } catch (const std::runtime_error&) {
        // A service's late answer may have put a page in the player's way, which is no fault of the round.
        if (ShowsOnlyLevel(game)) throw;
    }
}

void CheckRecordsAgree() {
    const HeldraPlayerData& player = PlayMgr().playerInfo;
    std::vector<int> open;
    for (const HeldraPlayerMapData& map : PlayMgr().playerGameData.MapDatas) {
        for (const HeldraPlayerLevelData& level : map.LevelDatas) {
            // A level listed under an island that it does not belong to is left out, so it shows
            // up below as a missing one.
            if (IslandOfLevel(level.LevelId) == map.MapId) open.push_back(level.LevelId);
        }
    }
    // At level 3 the list 1, 2, 3 passes, while 1, 3 fails by its size and 1, 2, 4 by its end. For
    // a level of 1 or more, the size test also keeps back() away from an empty list.
    const bool agree = std::ssize(open) == player.PlayerLevelId && open.back() == player.PlayerLevelId;
    if (agree && IslandOfLevel(player.PlayerLevelId) == player.PlayerMapId) return;
    throw std::runtime_error(fmt::format("the player is at level {} of island {}, but the open levels are {}",
                                         player.PlayerLevelId, player.PlayerMapId, open));
}

void CheckFilesAreWhole() {
    ReadSaveFile<HeldraPlayerData>();
    ReadSaveFile<HeldraPlayerGameData>();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::DataFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != name.npos) throw std::runtime_error(name + " has been set aside");
    }
}
