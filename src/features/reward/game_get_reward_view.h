#pragma once

#include <memory>

#include "data/rewards/game_prop_item_data.h"
#include "ui/ui_page.h"

/// Shows a reward that has been paid; it pays nothing. Its button raises CLOSEGETREWARD.
/// Page data: a `GamePropItemData`.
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
