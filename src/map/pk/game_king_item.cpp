/*
 * Keeps the remaining time on the PK button up to date and swaps the island page for the PK page
 * on a tap.
 */
#include "map/pk/game_king_item.h"

#include "core/managers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/tasks/game_task_manager.h"
#include "map/island/game_island_view.h"
#include "map/pk/game_king_view.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameKingItem::Awake() {
    GetNode().Get<Button>().onClick.Add(*this, OnClickItem);
    time_ = GetNode().Get<Text>("timeObj/Image/time");
    UpdateTime();
}

void GameKingItem::Update(float /*deltaTime*/) {
    UpdateTime();
    // Removal is put off because this component's own Update is still running.
    if (TaskMgr().GetKingPkRemainTime() <= 0) GetNode().DestroyLater();
}

void GameKingItem::UpdateTime() {
    timeShown_.Show(*time_, TaskMgr().GetKingPkRemainTime(), TaskMgr().CheckKingPKLastDay());
}

void GameKingItem::OnClickItem() {
    // The button goes with its page, so the handler is static and touches no member.
    PageMgr::CloseAndDestroyPage<GameIsLandView>();
    PageMgr::ShowPage<GameKingView>();
}
