#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/guide/guide_step.h"
#include "ui/ui_page.h"

struct HeldraGuideConfig;

/// Shows one tutorial step as a tip, a spotlight or a panel. Tips and panels end themselves; the round ends a
/// spotlight. Page data, read only when it opens: `const HeldraGuideConfig*`, `engine::Handle<engine::Image>`.
class GameGuideView : public UIPage {
public:
    GameGuideView() : UIPage(UIType::PopUp, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Active() override;
    void Update(float deltaTime) override;

    GuideStep Step() const;
    engine::Image& Target() const { return *targetImg; }
    void OnClickJump();

private:
    static constexpr float showTime = 5;  ///< Seconds that a tip stays.
    static constexpr bool openTween = true;

    void InitGuide();
    void ShowTip();
    void SetGuideTip();
    void FrameTarget();
    std::optional<std::string> TipText() const;
    void EndTip();
    void ShowSpotlight();
    bool IsTargetCovered() const;
    void SetGuideMaskTip();
    void ShowPanel();
    void AddArrow();

    const HeldraGuideConfig* guideConfig = nullptr;
    engine::Handle<engine::Image> targetImg;
    engine::Handle<engine::Node> guideMaskPanel, guideTips, guideMaskTip, guidePanel;
    std::int64_t openedInFrame_ = 0;
};
