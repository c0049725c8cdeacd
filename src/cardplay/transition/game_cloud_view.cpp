/*
 * Chains two animations on one rig: the clouds close, the caller swaps the pages, the clouds open,
 * and the page goes away.
 */
#include "cardplay/transition/game_cloud_view.h"

#include "engine/anim/rig.h"
#include "engine/core/log.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameCloudView::StartScene(std::function<void()> closeAction, std::function<void()> openAction) {
    auto& cloudSpine = GetNode().Get<Rig>();
    // The rig is captured by reference, so this page has to stay until the second animation is
    // over.
    cloudSpine.Play("close", [&cloudSpine, closeAction = std::move(closeAction), openAction = std::move(openAction)] {
        if (closeAction) Guarded(closeAction);  // Whatever it does, the clouds must not stay shut.
        cloudSpine.Play("open", [openAction] {
            PageMgr::CloseAndDestroyPage<GameCloudView>();
            if (openAction) openAction();
        });
    });
}
