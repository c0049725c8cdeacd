#pragma once

#include <functional>

#include "ui/ui_page.h"

/// The voyage to an island that a win has just opened.
class GameBoatView : public UIPage {
public:
    GameBoatView() : UIPage(UIType::PopUp, UIMode::DoNothing) {}

    /// `closeAction` may be empty. It runs once this page has gone.
    void StartScene(std::function<void()> closeAction);
};
