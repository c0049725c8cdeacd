#pragma once

#include <vector>

#include "data/rewards/game_prop_item_data.h"
#include "ui/ui_page.h"

/// The day's tasks, and the box that opens when all have been collected. No page data.
class GameTaskView : public UIPage {
public:
    GameTaskView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Active() override;

private:
    void UpdateTask(bool isShowTip);
    void InitTaskList();
    void ClearObj();
    void RefreshTaskList();
    void InitDaily();
    void OnClickCollect();
    static void OnClickClose();
    /// An ad may end after the page has gone.
    static void GetBoxReward(int mul, RewardFromType from);

    engine::Handle<engine::Node> taskItem, taskRoot, collectBtn, complete, boxDes, boxEffect;
};
