/*
 * Turns typed numbers and button presses into a jump to a level or a gift of gold. Awake ties
 * three input fields to the page's numbers, and the click handlers read those numbers when
 * pressed, so they act on the last text that KeepNumberOf accepted. InitData gives the values that
 * stand until something is typed.
 */
#include "devtools/pages/game_debug_view.h"

#include "cardplay/transition/game_cloud_view.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/game_prop_item_data.h"
#include "data/util/island_levels.h"
#include "devtools/pages/number_field.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "map/island/game_island_view.h"
#include "platform/ads/ad_mediation.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

// Handed to the cloud scene as a callback. It holds no pointer to the debug page, so it can close
// that page first and still go on. The island page is destroyed before it is shown, which makes
// the shown one a new page.
void CloseCloud() {
    PageMgr::CloseAndDestroyPage<GameDebugView>();
    RedPointMgr().Clear();
    PageMgr::CloseAndDestroyPage<GameIsLandView>();
    PageMgr::ShowPage<GameIsLandView>();
}

}  // namespace

void GameDebugView::Awake(Node& go) {
    UIPage::Awake(go);
    KeepNumberOf(Get<InputField>("GameUIArea/area1/mapInput"), *this, mapId);
    KeepNumberOf(Get<InputField>("GameUIArea/area1/levelInput"), *this, levelId);
    KeepNumberOf(Get<InputField>("GameUIArea/area2/addGoldInput"), *this, goldNum);
    add_button_listener("GameUIArea/area1/selectMapBtn", [this] { OnClickSelectMap(); });
    add_button_listener("GameUIArea/area2/addGoldBtn", [this] { OnClickAddGold(); });
    add_button_listener("GameUIArea/area2/adDebugBtn", [] { platform::AdMediation::Get().ShowMediationDebugger(); });
    add_button_listener("GameUIArea/closeBtn", [this] { OnClickClose(); });
    InitData();
}

void GameDebugView::InitData() {
    mapId = levelId = 0;
    goldNum = 1000;
}

void GameDebugView::OnClickSelectMap() {
    // LevelsOfIsland is asked only after IsIsland has accepted the number. A refused pair ends the
    // click silently.
    if (!IsIsland(mapId) || !LevelsOfIsland(mapId).Holds(levelId)) return;
    PlayMgr().AddTestAllLevels(mapId, levelId);
    PageMgr::ShowPage<GameCloudView>().StartScene(CloseCloud);
}

void GameDebugView::OnClickAddGold() {
    const GamePropItemData gold{RewardFromType::LuckRoll, {{PropItemType::Gold, goldNum}}};
    if (PlayMgr().SaveTogether([&](const Change& change) { PlayMgr().AddReward(change, gold); })) {
        PageMgr::ShowPage<GameGetRewardView>(gold);
    }
}

void GameDebugView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameDebugView>();
}
