/*
 * Gives a dot its kind and shows its count, where a bare dot gets no text but still appears and
 * hides with the count.
 */
#include "features/dots/game_red_point.h"

#include "core/managers.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"

void GameRedPoint::AddRedPointToManager(RedPointType redPointType) {
    // Set before the dot is added, because the manager looks for others of the same kind.
    redType = redPointType;
    RedPointMgr().AddRedPoint(*this);
}

void GameRedPoint::ShowRed(int num) {
    GetNode().Get<engine::Text>("showNum").SetText(IsBare() ? "" : std::to_string(num));
    GetNode().SetActive(num > 0);
}
