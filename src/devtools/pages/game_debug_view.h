#pragma once

#include "ui/ui_page.h"

/// The page behind the settings' access code, in every build: a jump to any level, gold, and the ad debugger.
class GameDebugView : public UIPage {
public:
    GameDebugView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;

    void InitData();
    void OnClickSelectMap();
    void OnClickAddGold();
    void OnClickClose();

private:
    int mapId = 0;
    int levelId = 0;
    int goldNum = 0;
};
