/*
 * Turns a tutorial step into the page or gift that its table row asks for. Steps that open a
 * feature's page or give the island gift are recorded at once and leave no step current. The
 * others open the guide page and are recorded only when `Finish` is called. `CurGuideStep` is
 * shared with the callers, who can read and set it directly.
 */
#include "features/guide/game_guid_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/log/game_log.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "data/util/game_util.h"
#include "engine/core/strings.h"
#include "engine/widgets/image.h"
#include "features/guide/game_guide_view.h"
#include "features/piggy/game_piggy_bank_view.h"
#include "features/reward/game_get_reward_view.h"
#include "features/sign_in/game_seven_sign_view.h"
#include "features/star_rewards/game_star_reward_view.h"
#include "features/wheel/game_luck_roll_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// The first gift stands in for a level that has none of its own.
GamePropItemData IslandGift(int level) {
    const HeldraConstConfig* row = LevelMgr().GetConstConfig(ConstConfigId::IslandGift);
    // Without the row the gift is empty: the step is still recorded, but no reward page opens.
    if (!row) return {RewardFromType::IslandGift, {}};
    // The value holds two lists joined by '&': levels, then gifts joined by '*', matched by
    // position. With levels 3 and 7 and gifts A*B, level 7 is at index 1 and gets B, while level 5
    // isn't found and gets A. Each level needs a gift at its own index.
    const auto lists = Split(row->constValue, '&');
    const std::vector<int> levels = cell::ToInts(lists.at(0));
    const auto found = std::ranges::find(levels, level);
    const std::string_view gift = Split(lists.at(1), '*').at(found == levels.end() ? 0 : found - levels.begin());
    return GameUtil::GetPropItemData(RewardFromType::IslandGift, gift);
}

}  // namespace

const HeldraGuideConfig* GameGuidManager::GetGuideConfig(GuideStep step) const {
    return TableMgr::GetInstance().GetGuideByID(static_cast<int>(step));
}

void GameGuidManager::Offer(GuideStep step) {
    const auto* page = PageMgr::GetPageByName<GameGuideView>();
    // A guide page that exists but isn't active doesn't hold the step back.
    if (!page || !page->isActive() || page->Step() == step) CurGuideStep = step;
}

void GameGuidManager::StartGuid(GuideStep step, Image& target) {
    const HeldraGuideConfig* row = GetGuideConfig(step);
    if (!row) {
        OrloFramework::GameLog::LogError(fmt::format("HeldraGuideConfig has no row {}", static_cast<int>(step)));
        // Only the step that can't be shown is cleared; if another is current, it stays.
        if (CurGuideStep == step) CurGuideStep = GuideStep::stepDefault;
        return;
    }
    switch (GuideType{row->guideType}) {
        case GuideType::SignInPage:
            // Recorded before the page opens, so whatever runs as it opens already finds no step
            // current. The other feature pages below keep the same order.
            Record(step);
            PlayMgr().SetShowSevenSign(true);
            PlayMgr().SetShowSevenSignTime();
            PageMgr::ShowPage<GameSevenSignView>(kFromGuide);
            break;
        case GuideType::WheelPage:
            Record(step);
            PageMgr::ShowPage<GameLuckRollView>(kFromGuide);
            break;
        case GuideType::IslandGift: {
            const GamePropItemData gift = IslandGift(row->showInLevel);
            // The step is recorded within the same save as the gift, so that the two are stored
            // together.
            const bool isPaid = PlayMgr().SaveTogether([&](const Change& change) {
                Record(step);
                PlayMgr().AddReward(change, gift);
            });
            if (isPaid && !gift.propItemList.empty()) PageMgr::ShowPage<GameGetRewardView>(gift);
            break;
        }
        case GuideType::StarRewardPage:
            Record(step);
            PageMgr::ShowPage<GameStarRewardView>(kFromGuide);
            break;
        case GuideType::PiggyBankPage:
            Record(step);
            PageMgr::ShowPage<GamePiggyBankView>(kFromGuide);
            break;
        // Every type without a case of its own ends here. Nothing is recorded yet, as the player
        // still has to complete the step.
        default: PageMgr::ShowPage<GameGuideView>(row, Handle<Image>(target));
    }
    OrloFramework::Analytics::GameGuideAnalytics(row->id, true);
}

void GameGuidManager::Finish(GuideStep step) {
    PageMgr::CloseAndDestroyPage<GameGuideView>();
    Record(step);
}

void GameGuidManager::Record(GuideStep step) {
    PlayMgr().AddGuideStep(step);
    CurGuideStep = GuideStep::stepDefault;
}

// The event carries the table row, not the step, and the row is null for a step that has none.
void GameGuidManager::ReportClosed(GuideStep step) const {
    EventManager::Trigger(Event::CLOSEGUIDETIPS, GetGuideConfig(step));
}
