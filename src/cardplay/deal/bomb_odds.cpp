/*
 * Tells whether a level has a gas bomb, fetches the selected level's rules and turns a roll into a
 * desk layer.
 */
#include "cardplay/deal/bomb_odds.h"

#include <stdexcept>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/tables/level_rows.h"
#include "engine/core/strings.h"

bool HasGasBomb(const HeldraGasBombConfig* row) {
    return row && row->bornProbality != "0";
}

const HeldraGasBombConfig& BombRules() {
    const HeldraGasBombConfig* row = LevelMgr().GetGasBombConfig(PlayMgr().selectLevelId);
    if (!row) throw std::logic_error("the level in play has no gas-bomb row");
    return *row;
}

int BombLayer(std::string_view bornProbality, int roll) {
    std::int64_t sum = 0;
    for (std::string_view entry : engine::Split(bornProbality, '|')) {
        const auto [layer, percent] = cell::ToIntPair(entry);
        // The ranges lie end to end: with pairs (1, 30) and (2, 70), a roll of 30 gives layer 1
        // and 31 gives layer 2.
        if (sum < roll && roll <= sum + percent) return layer;
        sum += percent;
    }
    return 1;
}
