/*
 * Finds out whether a level can be built by reading its rows with the same readers that the game
 * uses. FindLevelFault goes from table to table and stops at the first fault. Each Check overload
 * throws a runtime_error, CheckRow puts the table and level in front of it, and FindLevelFault
 * hands the text back as its result.
 */
#include "cardplay/deal/level_check.h"

#include <stdexcept>

#include <fmt/format.h>

#include "cardplay/deal/bomb_odds.h"
#include "cardplay/deal/desk_layout.h"
#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/red_rain/rain_waves.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "engine/core/strings.h"

namespace {

constexpr int kLastScriptedLevel = 3;

void Require(bool condition, std::string_view fault) {
    if (!condition) throw std::runtime_error(std::string(fault));
}

void RequireNumbers(std::string_view list, std::string_view column) {
    Require(!cell::ToInts(list).empty(), fmt::format("{} holds no number", column));
}

// The layer count is tested before any layer is read, so the loop stays within kMaxLayers. An
// empty main stock is a fault; the extra stock may be empty, and is read only for the error that
// this may raise.
void Check(const HeldraMapData& row) {
    Require(row.allLayers <= HeldraMapData::kMaxLayers, "there are too many layers");
    for (int layer = 1; layer <= row.allLayers; ++layer) ReadDeskLayer(row, layer);
    Require(!ReadStock(row.handCard, row.handCardPos).empty(), "the stock is empty");
    ReadStock(row.addHandCard, row.addHandCardPos);
}

void Check(const HeldraGameConfig& row) {
    RequireNumbers(row.fallBackCostCoin, "fallBackCostCoin");
    RequireNumbers(row.universalCostCoin, "universalCostCoin");
}

// Works on a generator of its own, so the library held by CardLibMgr is not disturbed by a check.
void Check(const HeldraCardLibConfig& row) {
    GameCardLibManager generator;
    generator.ReadConfig(row);
    generator.CheckPendingGroups();
}

void Check(const HeldraHandCardData& row) {
    RequireNumbers(row.offs, "offs");
    RequireNumbers(row.addoffs, "addoffs");
}

void Check(const HeldraControlLevelConfig& row) {
    RequireNumbers(row.deskCards, "deskCards");
    // Scripted stock cards may be absent, so the list is parsed but not required to hold a number.
    cell::ToInts(row.handCards);
}

void Check(const HeldraGasBombConfig& row) {
    for (std::string_view entry : engine::Split(row.bornProbality, '|')) cell::ToIntPair(entry);
}

void Check(const HeldraRedRainConfig& row) {
    RainWaves{row};
}

// The row's type selects the Check overload, and the null test must come before the row is
// dereferenced. For level 12 an empty stock reads as the table's kTypeName followed by " row 12:
// the stock is empty".
template <class Row>
void CheckRow(const Row* row, int levelId) {
    try {
        Require(row, "there is no such row");
        Check(*row);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} row {}: {}", Row::kTypeName, levelId, error.what()));
    }
}

}  // namespace

// The try block spans the whole body. Exceptions other than runtime_error pass through to the
// caller.
std::optional<std::string> FindLevelFault(int mapId, int levelId) try {
    TableMgr& tables = TableMgr::GetInstance();
    CheckRow(tables.GetMapDataByID(mapId, levelId), levelId);
    CheckRow(tables.GetGameConfigByID(mapId, levelId), levelId);
    CheckRow(tables.GetCardLibByID(mapId, levelId), levelId);
    CheckRow(tables.GetHandCardDataByID(mapId, levelId), levelId);
    // These are the levels for which CheckControlLevel can ask for a script. The row is required
    // on every visit, though only the first one deals from it.
    if (levelId <= kLastScriptedLevel) CheckRow(tables.GetControlLevelByID(levelId), levelId);
    if (const auto* bomb = tables.GetGasBombConfigByID(mapId, levelId); HasGasBomb(bomb)) CheckRow(bomb, levelId);
    const auto* rain = tables.GetRedRainConfigByID(mapId, levelId);
    // The red rain is optional: a missing row, or a bornType of 0 or less, is no fault.
    if (rain && rain->bornType > 0) CheckRow(rain, levelId);
    return std::nullopt;
} catch (const std::runtime_error& error) {
    return error.what();
}
