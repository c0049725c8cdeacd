#pragma once

#include <memory>

#include "ui/ui_page.h"

struct GameResultData;

/// Asks before a running level is left. Page data: the `std::shared_ptr<GameResultData>` of quitting.
class GameConfirmView : public UIPage {
public:
    GameConfirmView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale, UICollider::Normal) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

private:
    void CreateItem();
    void OnClickQuit();
    void OnClickPlay();

    engine::Handle<engine::Node> content, goldItem;
    std::shared_ptr<GameResultData> gameResult;
};
