#pragma once

#include <string>

#include "ui/ui_page.h"

namespace engine {
class InputField;
}

/// The player's id, level, stars and name, which can be changed. It takes no page data.
class GamePlayerInfoView : public UIPage {
public:
    GamePlayerInfoView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override { InitUI(); }

    void OnClickClose();
    void OnClickName();
    void OnInputEnd(const std::string& text);

private:
    void InitUI();

    engine::Handle<engine::InputField> inputName;
};
