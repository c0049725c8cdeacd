/*
 * Shows one star tier and answers its two buttons: one has the page list the gift, the other
 * claims the reward. `Awake` must have found `rewardBack` before `InitRewardData` draws from the
 * table row, which the clicks read again later. After a claim the item does not redraw itself; the
 * page rebuilds the whole list and puts the tier behind the unclaimed ones.
 */
#include "features/star_rewards/game_star_reward_item.h"

#include <fmt/format.h>

#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/util/game_util.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "features/reward/item_label.h"
#include "features/star_rewards/game_star_reward_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// The values of `rewardType`.
constexpr int kSingleItem = 1, kGift = 2;

}  // namespace

void GameStarRewardItem::Awake() {
    rewardBack = GetNode().At("rewardBack");
    rewardBack->Get<Button>("giftBtn").onClick.Add(*this, [this] { OnClickGift(); });
    rewardBack->Get<Button>("rewardBtn").onClick.Add(*this, [this] { OnClickReward(); });
}

void GameStarRewardItem::InitRewardData(GameStarRewardView& page, const HeldraStarRewardConfig& row) {
    starRewardParent = page;
    starRewardConfig = &row;
    InitUI();
}

void GameStarRewardItem::InitUI() {
    const HeldraStarRewardConfig& tier = *starRewardConfig;
    Node& giftInfo = rewardBack->At("giftInfo");
    // A single item is drawn in the row and a gift gets a button instead; any other type shows
    // neither.
    giftInfo.SetActive(tier.rewardType == kSingleItem);
    rewardBack->At("giftBtn").SetActive(tier.rewardType == kGift);
    if (tier.rewardType == kSingleItem) {
        // Only the first item is drawn, so the reward text must hold at least one.
        ShowItem(ParseItems(tier.rewardInfo).at(0), giftInfo.Get<Image>("giftImg"), giftInfo.Get<Text>("giftNum"));
    }
    GetNode().Get<Text>("Image/rewardIndex").SetNumber(tier.id);
    UpdateUI();
}

void GameStarRewardItem::UpdateUI() {
    const int stars = PlayMgr().GetPlayerTotalStar(), needed = starRewardConfig->lockNum;
    const bool isClaimed = PlayMgr().GetStarReward(starRewardConfig->id);
    const bool isReached = stars >= needed;
    // With 20 stars needed and 25 owned, an unclaimed tier shows "25/20", the claim button and the
    // orange picture. With 12 owned it shows "20", the lock and the yellow one.
    const bool canClaim = isReached && !isClaimed;
    rewardBack->At("get").SetActive(isClaimed);
    rewardBack->At("mask").SetActive(isClaimed);
    rewardBack->At("starArea").SetActive(!isClaimed);
    rewardBack->At("rewardBtn").SetActive(canClaim);
    rewardBack->At("lock").SetActive(!isReached);
    rewardBack->Get<Text>("starArea/starNum")
        .SetText(isReached ? fmt::format("{}/{}", stars, needed) : std::to_string(needed));
    rewardBack->Get<Image>().SetSprite(
        AssetPath::Sprite("GameStarFunc", canClaim ? "img_star_orange" : "img_star_yellow"));
}

void GameStarRewardItem::OnClickGift() {
    starRewardParent->ToggleRewardDes(*starRewardConfig, rewardBack->At("giftBtn"));
}

void GameStarRewardItem::OnClickReward() {
    const HeldraStarRewardConfig& tier = *starRewardConfig;
    // The row can be tapped again until the list is rebuilt; a second tap then pays nothing.
    if (!PlayMgr().GetStarReward(tier.id)) {
        const GamePropItemData reward = GameUtil::GetPropItemData(RewardFromType::StarReward, tier.rewardInfo);
        // Mark and reward are saved together, so a tier is not paid and left claimable, or marked
        // without its reward.
        const bool isPaid = PlayMgr().SaveTogether([&](const Change& change) {
            PlayMgr().AddStarReward(change, tier.id);
            PlayMgr().AddReward(change, reward);
        });
        if (isPaid) PageMgr::ShowPage<GameGetRewardView>(reward);
        RedPointMgr().SendStarRewardPoint();
        OrloFramework::Analytics::GameTaskCollectClick(fmt::format("quest_{}", tier.id));
    }
    // This destroys the rows, the present one among them, so it comes last.
    starRewardParent->RefreshRewardList();
}
