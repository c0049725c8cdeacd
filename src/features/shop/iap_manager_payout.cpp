/*
 * Pays the queued transactions and completes them with the store. Pay finds the shop row,
 * SucessToAddProp or StartPaidSpin decides what is credited, Credit saves it under the
 * transaction's id, and CompleteSaved tells the store. That id is what lets a repeated report be
 * recognised. A transaction moves from reported_, still to be handled, to unsaved_, credited but
 * not yet completed.
 */
#include <utility>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "data/util/game_util.h"
#include "engine/core/log.h"
#include "features/reward/game_get_reward_view.h"
#include "features/shop/iap_manager.h"
#include "features/tasks/game_task_manager.h"
#include "features/wheel/game_luck_roll_view.h"
#include "features/wheel/wheel_prizes.h"
#include "services/analytics/analytics.h"
#include "services/analytics/user_properties.h"
#include "ui/page_mgr.h"

using namespace engine;
using namespace OrloFramework;
using platform::Store;

namespace {

// Video rows are passed over because their produceId need not name a product. The first match
// wins, and null means that no row sells the type.
const HeldraShopConfig* RowOf(PayPropType type) {
    for (const HeldraShopConfig& row : LevelMgr().GetAllShopConfig()) {
        if (GoodsType{row.goodsType} != GoodsType::VideoCard && PayTypeNamed(row.produceId) == type) return &row;
    }
    return nullptr;
}

/// A second reward would take the first one's page, and with it whatever is to follow that page.
bool IsRewardUnderWay() {
    const auto* wheel = PageMgr::GetPageByName<GameLuckRollView>();
    return PageMgr::GetPageByName<GameGetRewardView>() || (wheel && wheel->IsSpinning());
}

void ReportSuccess(const platform::Product& product, const HeldraShopConfig& row) {
    Analytics::IAPRetTrue(kShopCategory, product.id);
    // The stored flag limits FirstIAP to one event per player, however many purchases follow.
    if (PlayMgr().GetPlayerFirstIAPSucess()) return;
    PlayMgr().SetPlayerFirstIAPSucess();
    Analytics::FirstIAP(product.id, row.price, product.isoCurrencyCode);
}

}  // namespace

void IAPManager::PayReported() {
    // Checked again before each transaction, because paying one usually opens a page that holds
    // back the rest: of three queued, one is paid now and two wait for later updates.
    while (!reported_.empty() && !IsRewardUnderWay()) {
        // Taken off the queue before it is paid, so one that throws cannot stay at the front and
        // be tried on every update.
        const platform::Transaction transaction = std::move(reported_.front());
        reported_.pop_front();
        Guarded([&] { Pay(transaction); });
    }
}

void IAPManager::Pay(const platform::Transaction& transaction) {
    const PayPropType type = IDToPayType(transaction.product.id);
    // Completed without a credit, because the store would otherwise keep reporting a product that
    // has no entry in the product list.
    if (type == PayPropType::Invail) {
        Analytics::IAPRetFalse(kShopCategory, transaction.product.id);
        return Store::Get().Complete(transaction.id);
    }
    const HeldraShopConfig* row = RowOf(type);
    // Not completed, unlike an unknown product, so that it can be reported again and paid once a
    // row sells it.
    if (!row) {
        LogError(fmt::format("No shop row sells {}, so its purchase stays pending", transaction.product.id));
        return Analytics::IAPRetFalse(kShopCategory, transaction.product.id);
    }
    // Already credited by an earlier report, so it just needs completing; a second credit and a
    // second success event are skipped.
    if (StorageTool::IsSavedTogether(transaction.id)) return unsaved_.push_back(transaction.id);
    SucessToAddProp(transaction.id, *row);
    ReportSuccess(transaction.product, *row);
}

void IAPManager::SucessToAddProp(const std::string& transactionId, const HeldraShopConfig& row) {
    if (GoodsType{row.goodsType} == GoodsType::PaidSpin) return StartPaidSpin(transactionId);
    const bool isStage = GoodsType{row.goodsType} == GoodsType::PiggyStage;
    const GamePropItemData bundle =
        GameUtil::GetShopReward(row.id, isStage ? RewardFromType::PiggyBankBuy : RewardFromType::ShopBuy);
    // The reward and the stage's record go into one change under the transaction's id, so that
    // neither is saved without the other.
    const bool isPaid = Credit(transactionId, [&](const Change& change) {
        PlayMgr().AddReward(change, bundle);
        if (isStage) TaskMgr().RecordPiggyPurchase(change, row.id);
    });
    if (isPaid) PageMgr::ShowPage<GameGetRewardView>(bundle);
    EventManager::Trigger(Event::UPTONIMBUPLAYERINFO);
    Analytics::GameVirtualCurrency("earn", "iap_buy", row.gold, std::to_string(row.id));
    Analytics::SetUserProperty(UserProperty::kIsIapUser, "true");
    Analytics::SetUserProperty(UserProperty::kIapCoin, std::to_string(row.gold));
}

// The prize is paid with the purchase, so the wheel that shows it can be closed at any moment.
void IAPManager::StartPaidSpin(const std::string& transactionId) {
    // Drawn before anything is shown: the wheel gets a finished result and has no say in the
    // prize.
    const GameLuckyRollData segment = DrawSegment(SelectedWheel(LuckType::cost));
    const PropItem prize = segment.Prize();
    ReportWheelPrize(prize);
    // After a refused save nothing is shown, since the player has not received the prize.
    if (!Credit(transactionId, [&](const Change& change) { PlayMgr().AddItem(change, prize); })) return;
    if (auto* wheel = PageMgr::GetPageByName<GameLuckRollView>(); wheel && wheel->isActive()) {
        // The credit already stands, so a failure while showing the spin must not stop Pay from
        // reporting the purchase.
        Guarded([&] { wheel->ShowPaidSpin(segment); });
    } else {
        PageMgr::ShowPage<GameGetRewardView>(GamePropItemData{RewardFromType::ShopBuy, {prize}});
    }
}

bool IAPManager::Credit(const std::string& transactionId, const std::function<void(const Change&)>& credit) {
    // Refused, it stays pending, and the store reports it again at the next start.
    if (!PlayMgr().SaveTogether(credit, transactionId)) return false;
    // The store is told at once, for a kill in the next moments would have it report the purchase again.
    StorageTool::Flush();
    // Listed before the check, so that if the flush did not reach the disk the id stays here and
    // Update tries again.
    unsaved_.push_back(transactionId);
    CompleteSaved();
    return true;
}

// Ids whose credit is not on disk are kept for the next call. Completing one earlier could lose
// the purchase, because the store would no longer report it if the save never landed.
void IAPManager::CompleteSaved() {
    std::erase_if(unsaved_, [](const std::string& transactionId) {
        if (!StorageTool::IsOnDisk(transactionId)) return false;
        Store::Get().Complete(transactionId);
        return true;
    });
}
