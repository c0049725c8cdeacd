/*
 * Lists the star tiers and shows the progress towards the next one. `Refresh` draws both; a claim
 * goes through `RefreshRewardList`, which rebuilds only the rows, after a short timer. All gifts
 * share one panel, which moves under the tapped button and is taken back to the page before the
 * rows are destroyed. `clickId` tells which tier that panel lists, and has to be reset along with
 * it.
 */
#include "features/star_rewards/game_star_reward_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "core/timers/timer_names.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/util/game_util.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "features/guide/game_guid_manager.h"
#include "features/reward/item_label.h"
#include "features/star_rewards/game_star_reward_item.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr int kBarWidth = 480;
constexpr float kBarHeight = 34;
const std::string kPanel = "PanelArea/BackGround";

/// 0 for tier 0.
int StarsOfTier(int tier) {
    // A tier without a row counts as 0 stars, so the bar towards the first tier starts from
    // nothing.
    const HeldraStarRewardConfig* row = LevelMgr().GetStarRewardConfig(tier);
    return row ? row->lockNum : 0;
}

}  // namespace

void GameStarRewardView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(rewardRoot, kPanel + "/rewardScroll/Viewport/Content");
    Bind(rewardItem, kPanel + "/rewardItem");
    Bind(rewardDes, kPanel + "/rewardDes");
    // This part and the list below lie inside `rewardDes`, so they move and hide with it.
    Bind(rewardBack, kPanel + "/rewardDes/rewardBack");
    Bind(rewardList, kPanel + "/rewardDes/rewardList");
    Bind(rewardDesItem, kPanel + "/rewardDesItem");
    add_button_listener("PanelArea/CloseBtn", [this] { OnClickClose(); });
}

void GameStarRewardView::Refresh() {
    isGuideEnter = DataOr(0, false);
    InitUI();
    InitViewInfo();
}

std::vector<const HeldraStarRewardConfig*> GameStarRewardView::SortStarReward(
    const std::vector<HeldraStarRewardConfig>& rows) {
    std::vector<const HeldraStarRewardConfig*> sorted;
    sorted.reserve(rows.size());
    // Pointers into `rows`, which the row items keep; the table must stay in place while the page
    // is open.
    for (const HeldraStarRewardConfig& row : rows) sorted.push_back(&row);
    // Stable, so both groups keep the table's order: tiers 1 to 4 with 1 and 3 claimed come out as
    // 2, 4, 1, 3.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](const auto* row) { return !PlayMgr().GetStarReward(row->id); });
    return sorted;
}

void GameStarRewardView::InitUI() {
    // Clears even after `RefreshRewardList` has done so, since a `Refresh` may have filled the
    // list before the timer ran.
    ClearObj();
    for (const HeldraStarRewardConfig* tier : SortStarReward(LevelMgr().GetAllStarRewardConfig())) {
        Node& row = rewardItem->CopyTo(*rewardRoot);
        row.SetActive(true);
        row.Add<GameStarRewardItem>().InitRewardData(*this, *tier);
    }
}

void GameStarRewardView::InitViewInfo() {
    const int curStarLevel = GameUtil::GetStarRewardLevel();
    const int maxLevel = static_cast<int>(LevelMgr().GetAllStarRewardConfig().size());
    const bool isTop = curStarLevel == maxLevel;
    Node& top = At(kPanel + "/TopArea");
    top.At("Text/level").SetActive(!isTop);
    top.Get<Text>("Text/level").SetNumber(curStarLevel);
    top.At("Text/maxImg").SetActive(isTop);
    top.Get<Text>("Text/maxImg/maxTxt").SetNumber(maxLevel);
    Node& processArea = top.At("processArea");
    processArea.SetActive(!isTop);
    // At the top there is no next tier to measure against.
    if (isTop) return;

    const std::int64_t stars = PlayMgr().GetPlayerTotalStar();
    const int lower = StarsOfTier(curStarLevel), upper = StarsOfTier(curStarLevel + 1);
    // Multiplies before dividing, or the whole-number division would give 0 for any part of a
    // tier. With tiers at 20 and 50 stars and 35 owned, 15 * 480 / 30 gives 240, half the bar. The
    // divisor is at least 1, in case two tiers need the same number, and the width stops at 480.
    const auto width = std::min<std::int64_t>((stars - lower) * kBarWidth / std::max(upper - lower, 1), kBarWidth);
    processArea.Get<Text>("startStar/startLevel").SetNumber(curStarLevel);
    processArea.Get<Text>("endStar/endLevel").SetNumber(curStarLevel + 1);
    processArea.At("processBack/process").SetSize({static_cast<float>(width), kBarHeight});
    // The text counts from zero, not from the lower tier: the half bar above reads "35/50".
    processArea.Get<Text>("processBack/processTxt").SetText(fmt::format("{}/{}", stars, upper));
}

void GameStarRewardView::ClearObj() {
    // The gift list hangs under one of the rows, and has to outlast them.
    rewardDes->SetActive(false);
    rewardDes->SetParent(At(kPanel));
    // Otherwise the next tap on the same gift would only toggle the panel, which would then appear
    // under the page and not beside its button.
    clickId = 0;
    rewardRoot->DestroyChildren();
}

void GameStarRewardView::RefreshRewardList() {
    ClearObj();
    TimerMgr::Instance().AddTimer(*this, TimerName::kUpdateStarReward, 0.2f, [this] { InitUI(); });
}

void GameStarRewardView::ToggleRewardDes(const HeldraStarRewardConfig& tier, Node& giftButton) {
    // The panel already lists this gift and hangs under its button, so a tap only shows or hides
    // it. Since 0 stands for no tier, no tier may have that id.
    if (clickId == tier.id) {
        rewardDes->SetActive(!rewardDes->IsActiveSelf());
        return;
    }
    clickId = tier.id;
    rewardDes->SetActive(true);
    rewardDes->SetParent(giftButton);
    rewardDes->SetPosition({100, 10});
    AddRewardDesItem(tier);
}

void GameStarRewardView::ClearRewardDesRoot() {
    rewardList->DestroyChildren();
}

void GameStarRewardView::AddRewardDesItem(const HeldraStarRewardConfig& tier) {
    ClearRewardDesRoot();
    const std::vector<PropItem> items = ParseItems(tier.rewardInfo);
    // One step of 100 for each item and 100 more for the margin: three items give a width of 400.
    const Vec2 size{100 + 100 * static_cast<float>(items.size()), 150};
    rewardBack->SetSize(size);
    rewardList->SetSize(size);
    for (const PropItem& item : items) {
        Node& entry = rewardDesItem->CopyTo(*rewardList);
        entry.SetActive(true);
        entry.SetScale(0.6f);
        ShowItem(item, entry.Get<Image>(), entry.Get<Text>("rewardNum"));
    }
}

void GameStarRewardView::OnClickClose() {
    // Brings the red point up to date with what was claimed here.
    RedPointMgr().SendStarRewardPoint();
    PageMgr::CloseAndDestroyPage<GameStarRewardView>();
    if (isGuideEnter) GuideMgr().ReportClosed(GuideStep::StarRewards);
}
