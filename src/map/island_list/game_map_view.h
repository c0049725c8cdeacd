#pragma once

#include <vector>

#include "ui/ui_page.h"

namespace engine {
class ScrollView;
}

/// The list of all islands. It takes no page data, and is destroyed whenever it closes.
class GameMapView : public UIPage {
public:
    GameMapView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override { InitUI(); }
    void Hide() override;
    void Clear();
    void OnClickClose();

private:
    void InitUI();

    engine::Handle<engine::Node> mapContent, islandItem;
    engine::Handle<engine::ScrollView> scrollRect;
};
