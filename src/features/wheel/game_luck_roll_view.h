#pragma once

#include "ui/ui_page.h"

/// The lucky wheel. Page data: whether the tutorial opened it.
class GameLuckRollView : public UIPage {
public:
    GameLuckRollView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}
};
