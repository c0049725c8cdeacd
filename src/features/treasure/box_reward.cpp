/*
 * Tries the payment first, then either opens the reward page or sends CLOSEGETREWARD itself, so
 * that the island moves on in both cases.
 */
#include "features/treasure/box_reward.h"

#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "ui/page_mgr.h"

bool PayBoxAndShow(int boxId, const GamePropItemData& content) {
    if (!PlayMgr().PayBox(boxId, content)) {
        EventManager::Trigger(Event::CLOSEGETREWARD, RewardFromType::Box);
        return false;
    }
    PageMgr::ShowPage<GameGetRewardView>(content);
    return true;
}
