#pragma once

#include <vector>

#include "data/tables/feature_rows.h"
#include "ui/ui_page.h"

/// The tiers that the player's stars unlock. Page data: whether the tutorial opened it.
class GameStarRewardView : public UIPage {
public:
    GameStarRewardView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

    /// Empties the list, and builds it again a moment later.
    void RefreshRewardList();
    /// Shows beside the button what a tier's gift holds, or hides that again.
    void ToggleRewardDes(const HeldraStarRewardConfig& tier, engine::Node& giftButton);

private:
    /// The claimed ones last.
    static std::vector<const HeldraStarRewardConfig*> SortStarReward(const std::vector<HeldraStarRewardConfig>& rows);
    void InitUI();
    void InitViewInfo();
    void ClearObj();
    void ClearRewardDesRoot();
    void AddRewardDesItem(const HeldraStarRewardConfig& tier);
    void OnClickClose();

    engine::Handle<engine::Node> rewardRoot, rewardItem, rewardDes, rewardBack, rewardList, rewardDesItem;
    bool isGuideEnter = false;
    int clickId = 0;  ///< The tier whose gift `rewardDes` lists, or 0.
};
