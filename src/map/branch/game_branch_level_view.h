#pragma once

#include <functional>

#include "map/path/level_path.h"
#include "ui/ui_page.h"

struct HeldraBranchLevelConfig;

/// The levels and boxes of one side branch, over the island page, which opens it.
/// Page data: `const HeldraBranchLevelConfig*`, `engine::Handle<GameIsLandView>`.
class GameBranchLevelView : public UIPage {
public:
    GameBranchLevelView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Active() override;
    void Refresh() override;
    void Hide() override;

    void PlayMoveTargetByArrow(const GameLevelItem& toItem, std::function<void()> action);
    void ShowNoClick(bool isShow) { noClick->SetActive(isShow); }
    void OnClickClose();

    /// Where the island page plays the opening of this branch's boxes.
    engine::Handle<engine::Node> boxSpineRoot;

private:
    void InitLevel();
    void InitMoveBoxPos();
    void InitBox();
    void InitMoveImgPos();
    GameLevelItem& GetArrowApearPos() const;
    void PlayMoveAni();
    void ArriveAfterWin();
    void ShowMaxLevelBox();

    const HeldraBranchLevelConfig* branchConfig = nullptr;
    engine::Handle<GameIsLandView> IsLandView;
    LevelPath path_;
    engine::Handle<engine::Node> boxTargetRoot, boxRoot, boxTips, noClick;
};
