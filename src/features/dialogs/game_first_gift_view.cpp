/*
 * Starts the chest's animation when the page becomes active, and its callback brings out the gold.
 * The button closes the page before it triggers the event that others wait for.
 */
#include "features/dialogs/game_first_gift_view.h"

#include "core/events/event_manager.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameFirstGiftView::Awake(Node& go) {
    UIPage::Awake(go);
    add_button_listener("AdaptArea/playBtn", OnClickPlay);
}

void GameFirstGiftView::Active() {
    UIPage::Active();
    GiftAni();
}

void GameFirstGiftView::GiftAni() {
    Get<Rig>("AdaptArea/gift").Play("HDBX", [this] {
        Node& gold = At("AdaptArea/gold");
        gold.SetActive(true);
        // The target is relative to where the gold stands: from y = 100 it moves to 300.
        gold.MoveYTo(gold.Position().y + 200, 0.5f);
    });
}

void GameFirstGiftView::OnClickPlay() {
    PageMgr::CloseAndDestroyPage<GameFirstGiftView>();
    EventManager::Trigger(Event::CLOSEFIRSTGIFT);
}
