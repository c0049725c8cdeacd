/*
 * Keeps the piggy-bank button in step with the task manager on each frame, and opens the bank's
 * page on a click.
 */
#include "features/piggy/game_piggy_bank_item.h"

#include "core/managers.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/piggy/game_piggy_bank_view.h"
#include "features/tasks/game_task_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

void GamePiggyBankItem::Awake() {
    GetNode().Get<Button>().onClick.Add(*this, OnClickItem);
    // Has to be found before UpdateUI, which writes the time into it.
    time_ = GetNode().Get<Text>("timeObj/Image/time");
    UpdateUI();
}

void GamePiggyBankItem::Update(float /*deltaTime*/) {
    UpdateUI();
    // The button goes at exactly 0, after the badges and the time have been brought up to date
    // once more.
    if (TaskMgr().GetPiggyBankRemainTime() == 0) GetNode().DestroyLater();
}

void GamePiggyBankItem::UpdateUI() {
    const GameTaskManager& tasks = TaskMgr();
    GetNode().At("fullObj").SetActive(tasks.CheckGoldFull());
    GetNode().At("lastDay").SetActive(tasks.CheckLastDay());
    timeShown_.Show(*time_, tasks.GetPiggyBankRemainTime(), tasks.CheckLastDay());
}

void GamePiggyBankItem::OnClickItem() {
    // The false becomes the page's isGuideEnter, so closing it is not reported to the guide.
    PageMgr::ShowPage<GamePiggyBankView>(false);
    OrloFramework::Analytics::GameMainClickAnalytics("piggyBtn");
}
