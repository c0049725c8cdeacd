#include "cardplay/transition/game_boat_view.h"

#include "engine/anim/rig.h"
#include "ui/page_mgr.h"

void GameBoatView::StartScene(std::function<void()> closeAction) {
    Get<engine::Rig>("boatSpine").Play("ZCGD", [closeAction = std::move(closeAction)] {
        PageMgr::CloseAndDestroyPage<GameBoatView>();
        if (closeAction) closeAction();
    });
}
