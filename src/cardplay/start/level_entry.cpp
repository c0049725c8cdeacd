/*
 * Decides how a level is paid for, takes the payment and starts the round. PaymentFor changes
 * nothing, so a page can call it to show a price; PayForLevel asks it again at the moment of
 * paying.
 */
#include "cardplay/start/level_entry.h"

#include "cardplay/level_page/game_view.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/rows.h"
#include "features/shop/game_shop_view.h"
#include "ui/page_mgr.h"

LevelPayment PaymentFor(const HeldraGameConfig& level) {
    // Tickets are never mixed with gold. With a cost of 2 tickets or 500 gold, a player with 1
    // ticket and 500 gold pays all in gold, and one with 1 ticket and 499 gold is too poor.
    if (PlayMgr().GetPlayerFree() >= level.costTick) return LevelPayment::Tickets;
    return PlayMgr().GetPlayerGoldNum() >= level.levelCost ? LevelPayment::Gold : LevelPayment::TooPoor;
}

LevelPayment PayForLevel(const HeldraGameConfig& level) {
    const LevelPayment payment = PaymentFor(level);
    switch (payment) {
        case LevelPayment::Tickets: PlayMgr().Spend(PropItemType::FreeCard, level.costTick); break;
        case LevelPayment::Gold: PlayMgr().Spend(PropItemType::Gold, level.levelCost); break;
        case LevelPayment::TooPoor: PageMgr::ShowPage<GameShopView>(); break;
    }
    return payment;
}

void StartRound() {
    // The round gets its view before it starts.
    PlayMgr().SetGameView(PageMgr::GetPageByName<GameView>());
    PlayMgr().GameStart();
}
