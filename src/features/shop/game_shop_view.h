#pragma once

#include "ui/ui_page.h"

/// The shop's offers. No page data.
class GameShopView : public UIPage {
public:
    GameShopView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}
};
