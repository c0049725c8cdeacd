/*
 * Plays the voyage for the player's current map, then closes its page and calls back.
 */
#include "cardplay/transition/game_boat_view.h"

#include <fmt/format.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/anim/rig.h"
#include "ui/page_mgr.h"

void GameBoatView::StartScene(std::function<void()> closeAction) {
    // The island ahead is the one that the win has opened.
    auto& voyage = Get<engine::Rig>("boatSpine");
    voyage.SetSource(fmt::format("Rigs/Level/Voyage_{}", PlayMgr().playerInfo.PlayerMapId));
    // The callback owns the action, because StartScene returns long before the animation ends.
    voyage.Play("ZCGD", [closeAction = std::move(closeAction)] {
        PageMgr::CloseAndDestroyPage<GameBoatView>();
        // Calling an empty std::function would throw.
        if (closeAction) closeAction();
    });
}
