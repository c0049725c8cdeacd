/*
 * Runs a purchase from the tap to the store's answer. BuyProp sets _isPaying and BuyProductID
 * covers the screen and asks the store, which answers through ProcessPurchase or OnPurchaseFailed;
 * both clear the flag and close the cover. A successful transaction is queued in reported_ and
 * paid from there.
 */
#include "features/shop/iap_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"
#include "ui/pages/mask_loading_view.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;
using OrloFramework::Analytics;
using platform::Store;

// Retries what had to wait: transactions held back by a reward on the screen, and credits that
// were not yet on disk.
void IAPManager::Update() {
    PayReported();
    CompleteSaved();
}

void IAPManager::InitPurchasing() {
    if (!IsInitialized()) InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    // The store gets a hash in place of the user id. Without an id, all players would hash to the
    // same value, so the id has to be there first.
    platform::StoreConfiguration configuration{HashString(PlayMgr().GetPlayerInfo().UserId), {}};
    for (const PayProduct& product : kPayProducts) configuration.consumableIds.emplace_back(product.id);
    Store::Get().Initialize(std::move(configuration), *this);
}

std::string IAPManager::HashString(std::string_view text) {
    return Sha256Hex(text);
}

void IAPManager::OnInitializeFailed(std::string_view reason, std::string_view message) {
    LogError(fmt::format("The store did not start: {} ({})", reason, message));
    OnEndBuy();
}

std::string_view IAPManager::PayTypeToID(PayPropType type) {
    const auto product = std::ranges::find(kPayProducts, type, &PayProduct::type);
    return product == kPayProducts.end() ? "" : product->id;
}

PayPropType IAPManager::IDToPayType(std::string_view productId) {
    const auto product = std::ranges::find(kPayProducts, productId, &PayProduct::id);
    if (product != kPayProducts.end()) return product->type;
    LogError(fmt::format("There is no product \"{}\"", productId));
    return PayPropType::Invail;
}

void IAPManager::BuyProp(const HeldraShopConfig& row) {
    // Set before the store is asked, so a second tap is dropped until ProcessPurchase or
    // OnBuyError clears the flag.
    if (_isPaying) return;
    _isPaying = true;
    const std::string_view productId = PayTypeToID(PayTypeNamed(row.produceId));
    BuyProductID(productId);
    Analytics::IAPClick(kShopCategory, productId);
}

void IAPManager::BuyProductID(std::string_view productId) {
    OnStartBuy();
    // A store that has not started is treated like an unknown product: the code below shows the
    // tip, clears the flag and closes the cover.
    const platform::Product* product = IsInitialized() ? Store::Get().FindProduct(productId) : nullptr;
    if (product && product->availableToPurchase) return Store::Get().InitiatePurchase(productId);
    OnBuyError();
    LogError(fmt::format("The store does not offer \"{}\"", productId));
    OnEndBuy();
    Analytics::IAPRetFalse(kShopCategory, productId);
}

// The store can also report a purchase left pending by an earlier run, so this must not assume
// that BuyProp came before it.
void IAPManager::ProcessPurchase(const platform::Transaction& transaction) {
    _isPaying = false;
    OnEndBuy();
    // Queued first even when it can be paid at once, so that transactions are handled in the order
    // reported.
    reported_.push_back(transaction);
    PayReported();
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) {
    OnBuyError();
    LogError(fmt::format("The purchase of {} failed: {}", product.id, ToString(reason)));
    OnEndBuy();
}

void IAPManager::OnStartBuy() {
    PageMgr::ShowPage<MaskLoadingView>();
}

void IAPManager::OnBuyError() {
    _isPaying = false;
    TipMgr::GetInstance().ShowTips("Buy Failed !!!");
}

void IAPManager::OnEndBuy() {
    PageMgr::ClosePage<MaskLoadingView>();
}
