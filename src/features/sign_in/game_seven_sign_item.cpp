/*
 * Draws one day of the sign-in week and pays its reward on collection. `InitItem` keeps a copy of
 * the day and a pointer to its table row, which the icons and the later payment both read.
 * `IsOpen` asks the player's current week, both to show the button and to accept the tap.
 */
#include "features/sign_in/game_seven_sign_item.h"

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr int kLastDay = 7;
/// The `rewardType` that shows a wrapped gift in place of the items.
constexpr int kGift = 2;

}  // namespace

void GameSevenSignItem::Awake() {
    GetNode().Get<Button>("collectBtn").onClick.Add(*this, [this] { OnClickCollect(); });
}

void GameSevenSignItem::InitItem(const HeldraSignDayInfo& sign) {
    signDay = sign;
    signConfig = LevelMgr().GetSevenSignConfig(sign.DayId);
    // The methods below read the row without a test, so a day without one stops here.
    if (!signConfig) return;
    // The last day keeps the picture laid out in the page.
    if (sign.DayId != kLastDay) InitReward();
    UpdateSignStatus();
}

void GameSevenSignItem::InitReward() {
    Node& rewardRoot = GetNode().At("rewardArea");
    // The item can be initialised again on the same node, and icons would pile up otherwise.
    rewardRoot.DestroyChildren();
    const auto addIcon = [&](const Sprite* sprite) -> Node& {
        Node& icon = GetNode().At("rewardItem").CopyTo(rewardRoot);
        icon.SetActive(true);
        icon.Get<Image>().SetSprite(sprite);
        icon.Get<Image>().SetNativeSize();
        return icon;
    };
    // `RewardIndex` counts from 1: index 2 reads the second number here, and the second group in
    // `Items`.
    if (cell::ToInts(signConfig->rewardType).at(signDay.RewardIndex - 1) == kGift) {
        addIcon(Sprite::Load(AssetPath::Sprite("GameSign", "img_signin_gift"))).At("what").SetActive(false);
        return;
    }
    for (const PropItem& item : Items()) addIcon(GameUtil::GetItemSprite(item.ItemId)).SetScale(0.6f);
}

void GameSevenSignItem::UpdateSignStatus() {
    GetNode().At("select").SetActive(signDay.IsGet);
    GetNode().At("mask").SetActive(signDay.IsGet);
    GetNode().At("collectBtn").SetActive(IsOpen());
}

void GameSevenSignItem::OnClickCollect() {
    // The week may have moved on since the button was drawn.
    if (!IsOpen()) return;
    GamePlayManager& play = PlayMgr();
    const GamePropItemData reward{RewardFromType::SevenSign, Items()};
    // Reward and taken day share one save, so a day is not paid and left open.
    const bool isPaid = play.SaveTogether([&](const Change& change) {
        play.AddReward(change, reward);
        play.TakeSignDay(change, signDay.DayId, signDay.DayId >= kLastDay);
        // `signDay` is this item's own copy, so it is marked here for `UpdateSignStatus` to show.
        signDay.IsGet = true;
    });
    if (isPaid) PageMgr::ShowPage<GameGetRewardView>(reward);
    UpdateSignStatus();
    RedPointMgr().SendSignRedPoint();
    OrloFramework::Analytics::GameTaskCollectClick("day_" + std::to_string(signDay.DayId));
}

bool GameSevenSignItem::IsOpen() const {
    const HeldraSevenSignData& week = PlayMgr().GetSevenSign();
    return week.IsOpenReward && week.SignDayId == signDay.DayId;
}

std::vector<PropItem> GameSevenSignItem::Items() const {
    // In "a|b&c" index 2 picks "b&c", which is then split into two items.
    return ParseItems(Split(signConfig->rewardDes, '|').at(signDay.RewardIndex - 1), '&');
}
