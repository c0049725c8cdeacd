/*
 * Opens the start page of a level and works out what follows a win. A level without a saved record
 * counts as locked.
 */
#include "map/path/open_level.h"

#include <algorithm>

#include "cardplay/start/game_start_view.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "ui/page_mgr.h"

GameStartView* ShowStartPage(int levelId) {
    const HeldraPlayerLevelData* record = PlayMgr().GetLocalLevelData(levelId, PlayMgr().selectMapId);
    return record ? &PageMgr::ShowPage<GameStartView>(*record, GameUtil::LevelIsBossById(levelId)) : nullptr;
}

void EnterLevel(int levelId) {
    // A locked level leaves curLevelId as it was, so the arrow's noted place stays true.
    if (ShowStartPage(levelId)) PlayMgr().curLevelId = levelId;
}

void EnterLevelSoon(const engine::Object& page, int levelId) {
    TimerMgr::Instance().AddTimer(page, TimerName::kArrowDelayTime, 0.01f, [levelId] { EnterLevel(levelId); });
}

int PlayerLevel() {
    return PlayMgr().playerInfo.PlayerLevelId;
}

int LevelAfterWin() {
    // On an island of 20 levels starting at 21 the last is 40, so winning 40 gives 40 again, not
    // 41.
    return std::min(PlayMgr().selectLevelId + 1, GameUtil::GetStartLevelByMapId() + PlayMgr().TotalLevel() - 1);
}

std::optional<int> ClosedBoxOfWin() {
    const int box = PlayMgr().CheckSelectLevelHaveBox();
    return box > 0 && PlayMgr().CheckBoxOpen(box, false) ? std::optional(box) : std::nullopt;
}
