#pragma once

#include <optional>
#include <vector>

#include "features/wheel/wheel_prizes.h"
#include "features/wheel/wheel_spin.h"
#include "ui/ui_page.h"

namespace engine {
class Rig;
class Text;
}  // namespace engine

/// The lucky wheel. Page data: whether the tutorial opened it.
/// A prize is drawn and paid when its spin starts, with the ticket or the purchase of the spin; the wheel then only
/// shows it, on the reward page once it has stopped or been closed.
class GameLuckRollView : public UIPage {
public:
    using LuckType = ::LuckType;

    GameLuckRollView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Update(float deltaTime) override;
    void Active() override;
    void Hide() override;

    /// From the start of a spin until its reward page opens.
    bool IsSpinning() const { return roll.has_value(); }
    /// Turns the bought wheel to the segment that its purchase has paid.
    void ShowPaidSpin(const GameLuckyRollData& segment);

private:
    void InitUI();
    void InitRollData();
    void UpdateRollInfo();
    void InitRollItemUI(const GameLuckyRollData& segment);
    void UpdateLuckType();
    void ShowTickets();
    void ChangeRollAni();
    void ClearData();

    void OnClickStartTurnWheel();
    void OnClickChange();
    void OnClickClose();
    static void OnClickToggle(bool isOn);
    void CloseGetReward(RewardFromType from);

    GameLuckyRollData GetRandomID() const { return DrawSegment(luckyRollDatas); }
    void RollWheel(const GameLuckyRollData& segment);
    void StopWheel();
    void ShowPrize();

    engine::Handle<engine::Node> RollPanel, costInfoObj, particleZp, luckTips;
    engine::Handle<engine::Text> costNum, luckDes;
    engine::Handle<engine::Image> BtnDes, rollImg;
    engine::Handle<engine::Rig> lightSpine, fireSpine;
    engine::Handle<engine::Group> rollGroup;

    LuckType curLuckType = LuckType::free;
    std::vector<GameLuckyRollData> luckyRollDatas;
    /// The segment that is paid and not shown yet.
    std::optional<GameLuckyRollData> roll;
    WheelSpin spin_;
    engine::Tween fade_;
    bool isClick = true;  ///< The buttons answer.
    bool isGuideEnter = false;
};
