#pragma once

#include "data/records/player_game_data.h"
#include "ui/ui_page.h"

struct HeldraGameConfig;

/// Shows a level's stars and price, takes the price, and starts the level behind the clouds.
/// Page data: the level's `HeldraPlayerLevelData`, by value, and a bool that says whether it is a boss level.
class GameStartView : public UIPage {
public:
    GameStartView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

    void OnClickPlay();
    void OnClickClose();

private:
    void ShowPrice();
    static void CloudClose(bool inBranch);

    HeldraPlayerLevelData levelData;
    const HeldraGameConfig* levelConfig = nullptr;
    bool isBoss = false;
};
