#include "cardplay/deal/bomb_odds.h"

#include "data/tables/cell_text.h"
#include "data/tables/level_rows.h"
#include "engine/core/strings.h"

bool HasGasBomb(const HeldraGasBombConfig* row) {
    return row && row->bornProbality != "0";
}

int BombLayer(std::string_view bornProbality, int roll) {
    std::int64_t sum = 0;
    for (std::string_view entry : engine::Split(bornProbality, '|')) {
        const auto [layer, percent] = cell::ToIntPair(entry);
        if (sum < roll && roll <= sum + percent) return layer;
        sum += percent;
    }
    return 1;
}
