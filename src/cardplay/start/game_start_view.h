#pragma once

#include <array>

#include "data/records/player_game_data.h"
#include "ui/ui_page.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct HeldraGameConfig;

/// Shows a level's stars and price, takes the price, and starts the level behind the clouds.
/// Page data: the level's `HeldraPlayerLevelData`, by value, and a bool that says whether it is a boss level.
class GameStartView : public UIPage {
public:
    GameStartView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;

    void OnClickPlay();
    void OnClickClose();

private:
    void ShowPrice();
    static void CloudClose(bool inBranch);
    static void CloudOpen();
    void ClearObj();

    engine::Handle<engine::Text> levelNum;
    engine::Handle<engine::Text> costNum;
    engine::Handle<engine::Image> topImg;
    engine::Handle<engine::Image> costImg;
    std::array<engine::Handle<engine::Node>, HeldraPlayerLevelData::kMaxStars> stars_;
    HeldraPlayerLevelData levelData;
    const HeldraGameConfig* levelConfig = nullptr;
    bool isBoss = false;
};
