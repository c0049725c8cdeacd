#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    std::string title;
    double price = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};

/// A payment that the store has taken. Its id is never used again.
struct Transaction {
    std::string id;
    Product product;
};

enum class PurchaseFailure { UserCancelled, ProductUnavailable, ExistingPurchasePending, PaymentDeclined };
std::string_view ToString(PurchaseFailure reason);

/// Hears from the store, always on a later frame than the call that it answers. It may end before the store does.
class StoreListener {
public:
    StoreListener() = default;
    StoreListener(const StoreListener&) = delete;
    StoreListener& operator=(const StoreListener&) = delete;
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason, std::string_view message) = 0;
    /// A purchase was paid. Until Store::Complete, it is reported again after every start's OnInitialized.
    virtual void ProcessPurchase(const Transaction& transaction) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;

    /// How a store refers to its listener: it expires with it.
    std::weak_ptr<StoreListener> Weak() const { return self_; }

private:
    std::shared_ptr<StoreListener> self_{this, [](StoreListener*) {}};
};

struct StoreConfiguration {
    /// Stands for the player in the store's records. Pass a hash, not the user id.
    std::string obfuscatedAccountId;
    std::vector<std::string> consumableIds;
};

/// The in-app purchase service.
class Store {
public:
    static Store& Get();
    virtual ~Store() = default;

    virtual void Initialize(StoreConfiguration configuration, StoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// One entry for each configured id, once initialised. An id that the store does not sell is not available.
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Consumes a transaction. Call it once what was bought is safely on disk; a second call does nothing.
    virtual void Complete(std::string_view transactionId) = 0;

    /// Null for an id that was not configured.
    const Product* FindProduct(std::string_view productId) const;
};

}  // namespace platform
