#pragma once

#include <string>

#include "engine/scene/node.h"

/// The developer's view of a level: its card library, its groups, and how each stock card was chosen.
/// It sits on the level page's "GameUIArea" while the first test flag is on.
class LevelTestPanels : public engine::Component {
public:
    void ShowTestInfo();
    void Clear();
    void ToggleSelectPanel();

private:
    void Awake() override;
    void InitCardLibShow();
    void ShowSelectCard();
    void ClearShowContent();
    void ShowHandContru(const std::string& text);
    void ShowRandContru(const std::string& text);

    engine::Handle<engine::Node> testContent;
    engine::Handle<engine::Node> selectPanel;
    engine::Handle<engine::Node> selectContentObj;
};
