#pragma once

#include <memory>

#include "cardplay/model/game_result_data.h"
#include "ui/ui_page.h"

namespace engine {
class Rig;
}

/// Pays a win's gold into the piggy bank with a short animation, then opens the result page.
/// Page data: a `std::shared_ptr<GameResultData>`.
class GameResultPiggyView : public UIPage {
public:
    GameResultPiggyView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

private:
    void FlyGoldIn();
    void ShowTotal();
    void Leave();

    std::shared_ptr<GameResultData> result_;
    engine::Handle<engine::Rig> pig_;
    engine::Handle<engine::Node> amount_;
    engine::Handle<engine::Node> total_;
};
