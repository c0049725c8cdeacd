#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/home_manager.h"
#include "data/tables/feature_rows.h"
#include "features/shop/products.h"
#include "platform/store/store.h"

class Change;

/// The one way to an in-app purchase. It pays the shop row of the product that the store reports, once, as a change
/// named by the transaction, and lets the store consume the transaction only when the credit is on disk.
class IAPManager : public IHomeManager, public platform::StoreListener {
public:
    IAPManager() : IHomeManager(HomeManagerId::IAPManager) {}

    void Update() override;

    /// Connects to the store, once the player has a user id.
    void InitPurchasing();
    bool IsInitialized() const { return IsInitSuccess; }
    /// Buys the row's product. Ignored while another purchase is under way.
    void BuyProp(const HeldraShopConfig& row);

    /// Empty for Invail.
    static std::string_view PayTypeToID(PayPropType type);
    static PayPropType IDToPayType(std::string_view productId);

    void OnInitialized() override { IsInitSuccess = true; }
    void OnInitializeFailed(std::string_view reason, std::string_view message) override;
    void ProcessPurchase(const platform::Transaction& transaction) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) override;

private:
    void InitializePurchasing();
    static std::string HashString(std::string_view text);
    void BuyProductID(std::string_view productId);
    static void OnStartBuy();
    void OnBuyError();
    static void OnEndBuy();

    void PayReported();
    void Pay(const platform::Transaction& transaction);
    void SucessToAddProp(const std::string& transactionId, const HeldraShopConfig& row);
    void StartPaidSpin(const std::string& transactionId);
    /// Whether the credit was made.
    bool Credit(const std::string& transactionId, const std::function<void(const Change&)>& credit);
    void CompleteSaved();

    bool IsInitSuccess = false;
    bool _isPaying = false;
    /// Waiting for a reward or a spin on the screen to end.
    std::deque<platform::Transaction> reported_;
    /// Credited, and waiting for a save that succeeds.
    std::vector<std::string> unsaved_;
};
