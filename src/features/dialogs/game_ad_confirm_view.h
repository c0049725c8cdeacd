#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/ui_page.h"

/// What the two choices do. They run once the dialog has gone; either may be empty.
struct ADConfirmInfo {
    std::function<void()> laterCallBack;
    std::function<void()> watchCallBack;
};

/// Asks whether to take a reward now or tripled after an ad. Page data: an `ADConfirmInfo` and an analytics tag.
class GameADConfirmView : public UIPage {
public:
    static constexpr std::string_view kFreeCoinsTag = "free_coin";
    static constexpr std::string_view kTaskBoxTag = "quest_clear";

    GameADConfirmView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

private:
    static void OnClickClose();
    void OnClickLater();
    void OnClickWatch();
    void Choose(std::string_view analyticsKind, const std::function<void()>& callBack);

    ADConfirmInfo adConfigInfo;
    std::string analyInfo;
};
