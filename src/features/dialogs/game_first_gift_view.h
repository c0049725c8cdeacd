#pragma once

#include "ui/ui_page.h"

/// The chest that opens for a new player. The island page pays the gift. No page data.
class GameFirstGiftView : public UIPage {
public:
    GameFirstGiftView() : UIPage(UIType::Mask, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Active() override;

private:
    void GiftAni();
    static void OnClickPlay();
};
