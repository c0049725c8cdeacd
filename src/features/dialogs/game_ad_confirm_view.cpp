/*
 * Both choices go through one path that reports to analytics with the page's tag, closes the
 * dialog and then runs the callback, while the close button reports nothing and runs no callback.
 * `Refresh` reads the page data by position: callbacks first, tag second.
 */
#include "features/dialogs/game_ad_confirm_view.h"

#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

void GameADConfirmView::Awake(engine::Node& go) {
    UIPage::Awake(go);
    add_button_listener("PanelArea/backGround/Btn_Close", OnClickClose);
    add_button_listener("PanelArea/backGround/bottomArea/Btn_Later", [this] { OnClickLater(); });
    add_button_listener("PanelArea/backGround/bottomArea/Btn_Watch", [this] { OnClickWatch(); });
}

void GameADConfirmView::Refresh() {
    adConfigInfo = Data<ADConfirmInfo>(0);
    analyInfo = Data<std::string>(1);
}

void GameADConfirmView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameADConfirmView>();
}

void GameADConfirmView::OnClickLater() {
    Choose("claim", adConfigInfo.laterCallBack);
}

void GameADConfirmView::OnClickWatch() {
    // The tag "free_coin" reports "watch"; any other, such as "quest_clear", reports "watchbox".
    Choose(analyInfo == kFreeCoinsTag ? "watch" : "watchbox", adConfigInfo.watchCallBack);
}

void GameADConfirmView::Choose(std::string_view analyticsKind, const std::function<void()>& callBack) {
    OrloFramework::Analytics::GameWatchAD(analyticsKind, analyInfo);
    OnClickClose();
    if (callBack) callBack();
}
