/*
 * Declares the component for one tier's row, tied to its page and its table row.
 */
#pragma once

#include "data/tables/feature_rows.h"
#include "engine/scene/component.h"

// A reference and a handle need no full type here.
class GameStarRewardView;

/// A tier's row on the star-reward page.
class GameStarRewardItem : public engine::Component {
public:
    void InitRewardData(GameStarRewardView& page, const HeldraStarRewardConfig& row);

private:
    void Awake() override;
    void InitUI();
    void UpdateUI();
    void OnClickGift();
    void OnClickReward();

    engine::Handle<GameStarRewardView> starRewardParent;
    engine::Handle<engine::Node> rewardBack;
    // Not owned; the table row must outlive this item.
    const HeldraStarRewardConfig* starRewardConfig = nullptr;
};
