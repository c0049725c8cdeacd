#pragma once

#include "ui/ui_page.h"

/// The sign-in week: one reward on each day that the player comes. Page data: whether the tutorial opened it.
class GameSevenSignView : public UIPage {
public:
    GameSevenSignView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

private:
    void InitSevenSign();
    void OnClickClose();

    bool isGuideEnter = false;
};
