#pragma once

#include "data/rewards/game_prop_item_data.h"
#include "ui/ui_page.h"

namespace engine {
class Text;
}

/// The free coins and their countdown. No page data.
class GameDailyView : public UIPage {
public:
    GameDailyView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Update(float deltaTime) override;
    void Active() override;
    void Hide() override;

private:
    void SetLineTime();
    void InitTimeRewardInfo();
    void CloseGetReward(RewardFromType from);
    static void OnClickCollect();
    /// An ad may end after the page has gone.
    static void PayFreeCoins(int mul, RewardFromType from);
    static void OnClickClose();

    engine::Handle<engine::Node> fullObj;
    engine::Handle<engine::Text> rewardNum, time, showCoinNum;
    engine::Handle<engine::Button> collectBtn;
    engine::Handle<engine::Image> collectImg;
    float curTime = 0;  ///< Since the countdown's last step.
    int lineTime = 0;
};
