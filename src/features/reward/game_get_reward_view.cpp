/*
 * Lists the items of the reward in its page data, and on the button's tap tells listeners where
 * the reward came from, reports its gold and closes. Refresh gives itemList a new object and Hide
 * drops it, so the pointer identifies one showing of the page. OnClickGet relies on that to tell
 * whether the page still shows the reward that was tapped.
 */
#include "features/reward/game_get_reward_view.h"

#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/game_prop_item.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// The source in the "earn" event; empty for those that send none. Reports are keyed on these spellings.
std::string_view AnalyticsWord(RewardFromType from) {
    using enum RewardFromType;
    switch (from) {
        case FreeCoins: return "freecoins";
        case TaskReward: return "quest";
        case SevenSign: return "today's reward";
        case LevelEnd: return "levelend";
        case StarReward: return "starlevel";
        case IslandGift: return "islandgift";
        case TimeReward: return "free_conis";
        case TimeRewardAd: return "free_conisAD";
        case DailyReward: return "quest_allclear";
        case DailyRewardAd: return "quest_allclearAD";
        case ShopVideo: return "shopAD";
        default: return {};
    }
}

// Sends one event per gold entry and skips other items: 500 gold plus two of another item from
// LevelEnd gives a single "levelend" event with 500.
void ReportGold(const GamePropItemData& reward) {
    const std::string_view word = AnalyticsWord(reward.rewardFrom);
    if (word.empty()) return;
    for (const PropItem& item : reward.propItemList) {
        if (item.ItemId == PropItemType::Gold)
            OrloFramework::Analytics::GameVirtualCurrency("earn", word, item.ItemNum, "-1");
    }
}

}  // namespace

void GameGetRewardView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(rewardRoot, "AdaptArea/rewardList/Viewport/Content");
    add_button_listener("Btn_Get", [this] { OnClickGet(); });
}

void GameGetRewardView::Refresh() {
    // A new object is made even for an equal reward, so comparing pointers in OnClickGet tells two
    // showings apart.
    itemList = std::make_shared<GamePropItemData>(DataOr(0, GamePropItemData{}));
    InitUI();
}

void GameGetRewardView::Hide() {
    UIPage::Hide();
    ClearObj();
}

void GameGetRewardView::InitUI() {
    for (const PropItem& item : itemList->propItemList) {
        Instantiate(AssetPath::UIPattro("GamePropItem"), *rewardRoot).Add<GamePropItem>().InitUI(item);
    }
}

void GameGetRewardView::OnClickGet() {
    // The local copy keeps the reward alive, since a listener may cause Hide or Refresh, which
    // reset or replace itemList.
    const std::shared_ptr<GamePropItemData> reward = itemList;
    // Whatever a listener runs into, the player has to get past this page.
    Guarded([&] { EventManager::Trigger(Event::CLOSEGETREWARD, reward->rewardFrom); });
    ReportGold(*reward);
    // A listener may have shown the next reward here.
    if (itemList == reward) PageMgr::CloseAndDestroyPage<GameGetRewardView>();
}
