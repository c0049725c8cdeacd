#pragma once

#include "ui/ui_page.h"

/// The title page. It counts one percent a frame, whatever has loaded, and then raises LOADINGCOMPLETED.
class GameLoadingView : public UIPage {
public:
    GameLoadingView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Active() override;
    void Update(float deltaTime) override;
    void Hide() override;

    void UpdateProcess(float step);
    void ClearData();

private:
    engine::Handle<engine::Node> process;
    float curProcess = 0;
    bool isCompleted = false;
};
