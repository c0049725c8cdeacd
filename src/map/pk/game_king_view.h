#pragma once

#include "ui/ui_page.h"

/// The PK mode: bets on the next card. No page data.
class GameKingView : public UIPage {
public:
    GameKingView() : UIPage(UIType::Normal, UIMode::DoNothing) {}
};
