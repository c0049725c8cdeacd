#pragma once

#include <functional>

#include "ui/ui_page.h"

/// Clouds that close over the screen while the pages below are swapped.
///
///     PageMgr::ShowPage<GameCloudView>().StartScene(swapPages, startPlaying);
class GameCloudView : public UIPage {
public:
    GameCloudView() : UIPage(UIType::PopUp, UIMode::DoNothing) {}

    /// `closeAction` runs while the screen is covered, `openAction` once this page has gone. Either may be empty.
    /// They outlive the page that gave them, so they capture values.
    void StartScene(std::function<void()> closeAction, std::function<void()> openAction = {});
};
