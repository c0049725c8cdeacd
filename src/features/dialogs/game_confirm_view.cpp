/*
 * Shows the gold of a level's result and lets the player leave or play on. Quitting passes the
 * same result object to the result page; playing on only empties its list of lines. The object is
 * shared with whoever opened the dialog, so that change is seen there as well.
 */
#include "features/dialogs/game_confirm_view.h"

#include "cardplay/model/game_result_data.h"
#include "cardplay/result/game_result_view.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameConfirmView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(content, "PanelArea/backGround/centerArea/gameContent/centerImg/fallScroll/Viewport/Content");
    Bind(goldItem, "PanelArea/backGround/goldItem");
    add_button_listener("PanelArea/bottomArea/Btn_Quit", [this] { OnClickQuit(); });
    add_button_listener("PanelArea/bottomArea/Btn_Play", [this] { OnClickPlay(); });
    add_button_listener("PanelArea/backGround/Btn_Close", [this] { OnClickPlay(); });
}

void GameConfirmView::Refresh() {
    gameResult = Data<std::shared_ptr<GameResultData>>();
    CreateItem();
}

// `goldItem` is a template that is copied into the list. A result with no gold leaves the list
// empty.
void GameConfirmView::CreateItem() {
    // Without this a second `Refresh` would add another gold line below the first.
    content->DestroyChildren();
    if (gameResult->GoldNum <= 0) return;
    Node& item = goldItem->CopyTo(*content);
    item.SetActive(true);
    item.Get<Text>("goldNum").SetNumber(gameResult->GoldNum);
}

void GameConfirmView::OnClickQuit() {
    PageMgr::CloseAndDestroyPage<GameConfirmView>();
    PageMgr::ShowPage<GameResultView>(gameResult);
    OrloFramework::Analytics::GameQuitAnalytics("quitBtn", PlayMgr().selectLevelId);
}

// The close button comes here too, so closing the dialog counts as playing on, in analytics as
// well.
void GameConfirmView::OnClickPlay() {
    // The next request to quit writes its lines again.
    gameResult->desList.clear();
    PageMgr::CloseAndDestroyPage<GameConfirmView>();
    OrloFramework::Analytics::GameQuitAnalytics("playBtn", PlayMgr().selectLevelId);
}
