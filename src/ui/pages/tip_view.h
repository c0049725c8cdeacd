#pragma once

#include <string>

#include <fmt/format.h>

#include "ui/ui_page.h"

namespace engine {
class Text;
}

/// The toast. Its data is its text. It is hidden between toasts, never destroyed.
class TipView : public UIPage {
public:
    TipView() : UIPage(UIType::Mask, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

    void SetContent(std::string content);
    /// `content` has places such as {0}.
    void SetContent(std::string_view content, fmt::format_args formatStr) {
        SetContent(fmt::vformat(content, formatStr));
    }
    void DoMove();
    void HideTips();

private:
    engine::Handle<engine::Text> _contentTex;
    engine::Handle<engine::Node> _bgTran;
    engine::Tween _finishTwe;
};
