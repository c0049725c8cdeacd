#pragma once

#include <memory>

#include "cardplay/model/game_result_data.h"
#include "ui/ui_page.h"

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
};

/// Opens the page that follows a win: the piggy bank's while that is due, else the result page.
void ShowWinResult(std::shared_ptr<GameResultData> result);
