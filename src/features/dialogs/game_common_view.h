#pragma once

#include <functional>
#include <string>

#include "ui/ui_page.h"

/// The message box. Page data: a `CommonInfo`, or none for "Not Enough Gold".
class GameCommonView : public UIPage {
public:
    enum class CommonType { payFail = 0, common = 1, levelEnd = 2 };
    /// Ok, or Quit and Continue.
    enum class BtnType { one = 0, two = 1 };

    GameCommonView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;

    /// The actions run once the box has gone; either may be empty.
    struct Info {
        CommonType CurCommonType = CommonType::common;
        BtnType CurBtnType = BtnType::one;
        std::string CommonContent{};
        std::function<void()> okCallBack{};  ///< For Ok and Continue.
        std::function<void()> quitCallBack{};
    };

private:
    void InitUI();
    void OnClickOk() { Answer(commonInfo.okCallBack); }
    void OnClickContinue() { Answer(commonInfo.okCallBack); }
    void OnClickQuit() { Answer(commonInfo.quitCallBack); }
    static void Answer(const std::function<void()>& action);

    Info commonInfo;
};

using CommonInfo = GameCommonView::Info;
