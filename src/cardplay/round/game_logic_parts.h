#pragma once

// What every file of the round controller works with.

#include "cardplay/card/card.h"                // IWYU pragma: export
#include "cardplay/deal/game_level_manager.h"  // IWYU pragma: export
#include "cardplay/level_page/game_view.h"     // IWYU pragma: export
#include "cardplay/model/game_card_manager.h"  // IWYU pragma: export
#include "cardplay/round/game_logic.h"         // IWYU pragma: export
#include "cardplay/round/payouts.h"            // IWYU pragma: export
#include "core/managers.h"                     // IWYU pragma: export
#include "core/sound/sound_mgr.h"              // IWYU pragma: export
#include "core/timers/timer_mgr.h"             // IWYU pragma: export
#include "data/progress/game_play_manager.h"   // IWYU pragma: export
#include "data/util/game_util.h"               // IWYU pragma: export
#include "features/guide/game_guid_manager.h"  // IWYU pragma: export
#include "features/tasks/game_task_manager.h"  // IWYU pragma: export
#include "services/analytics/analytics.h"      // IWYU pragma: export

namespace round_parts {

using TaskType = GameTaskManager::TaskType;

inline void AdvanceTask(TaskType task) {
    TaskMgr().UpdateTargetTaskProcess(task, 1);
}
inline void Play(AudioType sound) {
    SoundMgr::GetInstance().Play2DSound(sound);
}

}  // namespace round_parts
