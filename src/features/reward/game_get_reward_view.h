#pragma once

#include <memory>

#include "data/rewards/game_prop_item_data.h"
#include "ui/ui_page.h"

/// Pays a reward: the items are credited by the time `PageMgr::ShowPage` returns. Its button raises CLOSEGETREWARD.
/// Page data: a `GamePropItemData`, or a `std::shared_ptr` to one that its owner goes on filling and shows again.
class GameGetRewardView : public UIPage {
public:
    GameGetRewardView() : UIPage(UIType::Normal, UIMode::TweeloScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;

private:
    void InitUI();
    void OnClickGet();
    void ClearObj() { itemList.reset(); }

    engine::Handle<engine::Node> rewardRoot;
    std::shared_ptr<GamePropItemData> itemList;
};
