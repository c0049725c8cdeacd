#pragma once

#include "ui/ui_page.h"

namespace engine {
class Text;
}

/// Blocks the screen while an ad or a purchase starts. After a countdown it offers a way out.
class MaskLoadingView : public UIPage {
public:
    MaskLoadingView() : UIPage(UIType::Mask, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Update(float deltaTime) override;
    void OnClickCancel();

private:
    engine::Handle<engine::Text> time;
    engine::Handle<engine::Node> cancelBtn;
    int allTime = 5;
    float curTime = 0;
};
