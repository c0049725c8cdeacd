#pragma once

#include <vector>

#include "data/rewards/game_prop_item_data.h"
#include "features/tasks/time_left.h"
#include "ui/ui_page.h"

namespace engine {
class Text;
}

/// The piggy bank's deposit, its stages and the offer of the next one. Page data: whether the tutorial opened it.
class GamePiggyBankView : public UIPage {
public:
    GamePiggyBankView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Update(float deltaTime) override;
    void Active() override;

private:
    void InitPiggyBankInfo();
    void InitRewardList();
    void UpdateGetPiggyBank();
    void UpdateTime();
    void CloseGetReward(RewardFromType from);
    static void OnClickBuy();
    void OnClickClose();
    void OnClickHelp();
    void OnClickHelpClose();

    engine::Handle<engine::Text> pigTime, goldNum;
    TimeLeftShown timeShown_;
    engine::Handle<engine::Image> process, priceImg;
    engine::Handle<engine::Node> processRoot, goldItem, lastDay, buyBtnObj, backGround, helpObj;
    /// By stage.
    std::vector<engine::Handle<engine::Node>> markers_;
    bool isSend = false;  ///< The window's end has been announced.
    bool isGuideEnter = false;
};
