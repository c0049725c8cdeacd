/*
 * Creates the island's side widgets under the parent that the caller gives and connects them to
 * their component, button or red point. Only the piggy bank is remembered here, since it is the
 * one that can be removed again.
 */
#include "map/game_component_manager.h"

#include <fmt/format.h>

#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/util/game_util.h"
#include "engine/layout/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "features/guide/guide_step.h"
#include "features/piggy/game_piggy_bank_item.h"
#include "features/star_rewards/game_star_reward_view.h"
#include "map/pk/game_king_item.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameComponentManager::CreatePiggyBank(Node& parentObj) {
    Node& widget = Instantiate(AssetPath::UIPattro("PiggyBankItem"), parentObj);
    // Kept for RemovePiggyBank; a further call replaces the handle, so only the newest widget can
    // be removed through it.
    piggyBankObj = widget;
    widget.Add<GamePiggyBankItem>();
    // The dot is created before its state is sent, so there is one to receive it. CreateStarReward
    // keeps the same order.
    RedPointMgr().CreateRed(RedPointType::redPiggy, widget.At("redPoint"));
    RedPointMgr().SendPiggyRedPoint();
}

void GameComponentManager::CreateStarReward(Node& parentObj) {
    Node& widget = Instantiate(AssetPath::UIPattro("StarRewardItem"), parentObj);
    widget.Get<Text>("Image/level").SetText(fmt::format("LV : {}", GameUtil::GetStarRewardLevel()));
    widget.Get<Button>().onClick.Add(widget, [] {
        PageMgr::ShowPage<GameStarRewardView>(kNotFromGuide);
        OrloFramework::Analytics::GameMainClickAnalytics("starRewardBtn");
    });
    RedPointMgr().CreateRed(RedPointType::redStarReward, widget.At("redPoint"));
    RedPointMgr().SendStarRewardPoint();
}

void GameComponentManager::CreateKing(Node& parentObj) {
    Instantiate(AssetPath::UIPattro("KingItem"), parentObj).Add<GameKingItem>();
}

// Does nothing when no piggy bank has been created.
void GameComponentManager::RemovePiggyBank() {
    if (piggyBankObj) piggyBankObj->Destroy();
}
