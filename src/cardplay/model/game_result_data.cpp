/*
 * Sums the gold of the lines whose label starts with one of three prefixes, clamping on overflow.
 */
#include "cardplay/model/game_result_data.h"

#include "data/util/saturating.h"

int GameResultData::TotalGold() const {
    int total = 0;
    for (const auto& [des, goldNum] : desList) {
        if (des.starts_with("Level") || des.starts_with("Consolation") || des.starts_with("Combo")) {
            total = SaturatingAdd(total, goldNum);
        }
    }
    return total;
}
