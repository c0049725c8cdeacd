#pragma once

#include <string>
#include <string_view>

#include "ui/ui_page.h"

namespace engine {
class InputField;
}

/// Music and sound, the legal pages, and the hidden way to the debug page. Page data: bool, whether it offers Quit.
class GameSettingView : public UIPage {
public:
    GameSettingView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

    void OnClickClose();
    void OnClickMusic();
    void OnClickSound();
    void OnClickQuit();
    void OnClickTerms();
    void OnClickPrivacy();
    void OnClickVersion();
    void OnClickInputEnd(const std::string& text);

private:
    /// A stored setting and the knob that shows it.
    struct Switch {
        std::string_view key;
        engine::Handle<engine::Image> knob;
        bool on = true;
        bool sliding = false;
    };

    /// Taps on the version that reveal the field for the access code.
    static constexpr int clickNum = 15;

    void InitUI();
    static void SetSwitchStatus(const Switch& which);
    /// False while its knob is still sliding.
    static bool Flip(Switch& which);

    Switch music_, sound_;
    engine::Handle<engine::InputField> passWord;
    int clickCurNum = 0;
};
