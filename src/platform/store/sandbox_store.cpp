/*
 * Plays the part of a payment service, with a sheet for the payment and a database table for what
 * was paid. A purchase goes from request to sheet to a row in the table, and only then to the
 * listener. The row stays until Complete deletes it, and each successful start reports the
 * remaining rows again. Requests and reports pass through the planned outages, so both arrive
 * later than the call that caused them.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/files/database.h"
#include "engine/widgets/text.h"
#include "platform/sandbox/outages.h"
#include "platform/sandbox/sandbox_files.h"
#include "platform/sandbox/sheet.h"
#include "platform/store/store.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kCatalogue[] = "Sandbox/products.json";

// The time keeps ids apart even when the file is begun anew.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS pending (
        number INTEGER PRIMARY KEY AUTOINCREMENT, paidAt INTEGER, product TEXT, account TEXT,
        id TEXT AS (paidAt || '-' || number));
)";

// Gives one product per id, in the order of the ids. An id that the catalogue lacks becomes a
// product with no more than its id, which cannot be bought.
std::vector<Product> ReadProducts(const std::vector<std::string>& ids) {
    // Malformed JSON throws, as does an entry without a title or price; Start turns either into
    // OnInitializeFailed.
    const auto catalogue = nlohmann::json::parse(ReadAsset(kCatalogue).value_or(""));
    std::vector<Product> products;
    for (const std::string& id : ids) {
        const auto entry = catalogue.find(id);
        products.push_back(entry == catalogue.end() ? Product{id}
                                                    : Product{id, entry->at("title"), entry->at("price"), "USD", true});
    }
    return products;
}

/// A store that charges nothing. It sells what the packaged catalogue lists.
class SandboxStore final : public Store {
public:
    void Initialize(StoreConfiguration configuration, StoreListener& listener) override {
        // Only a weak reference is kept, because the listener may end before the store does.
        listener_ = listener.Weak();
        account_ = configuration.obfuscatedAccountId;
        Outages::Get().Answer(Call::StoreStart, [this, ids = configuration.consumableIds](bool works) {
            if (works) return Start(ids);
            Tell(&StoreListener::OnInitializeFailed, "PurchasingUnavailable", "The store is unavailable");
        });
    }

    bool IsInitialized() const override { return initialized_; }
    const std::vector<Product>& Products() const override { return products_; }

    void InitiatePurchase(std::string_view productId) override {
        // The product is copied now, so the delayed reply does not depend on `products_` staying
        // as it is.
        Outages::Get().Answer(Call::Purchase, [this, product = ProductOf(productId)](bool works) {
            // These checks run when the reply comes, not when the purchase is requested. Their
            // order decides the reason: an unknown product is reported as unavailable even while a
            // sheet is open or a failure is planned.
            if (!product.availableToPurchase) return Refuse(product, PurchaseFailure::ProductUnavailable);
            if (sheet_) return Refuse(product, PurchaseFailure::ExistingPurchasePending);
            if (!works) return Refuse(product, PurchaseFailure::PaymentDeclined);
            Offer(product);
        });
    }

    void Complete(std::string_view transactionId) override {
        try {
            // An id without a row deletes nothing, which makes a repeated call harmless. If the
            // database fails, the row stays and is reported at the next start.
            database_.Run("DELETE FROM pending WHERE id = ?", {transactionId});
        } catch (const DatabaseError& error) {
            LogError(fmt::format("The transaction {} stays pending: {}", transactionId, error.what()));
        }
    }

private:
    template <class Callback, class... Arguments>
    void Tell(Callback callback, const Arguments&... arguments) {
        // For a listener that has ended, lock gives null and the message is dropped.
        if (const auto listener = listener_.lock()) Guarded([&] { (*listener.*callback)(arguments...); });
    }

    void Refuse(const Product& product, PurchaseFailure reason) {
        Tell(&StoreListener::OnPurchaseFailed, product, reason);
    }

    Product ProductOf(std::string_view id) const {
        const Product* product = FindProduct(id);
        // Before Start has filled the products, every id ends up here and its purchase is refused
        // as unavailable.
        return product ? *product : Product{std::string(id)};
    }

    void Start(const std::vector<std::string>& ids) {
        std::vector<Database::Row> pending;
        try {
            products_ = ReadProducts(ids);
            // Read before the store counts as initialized, so a database error still leads to
            // OnInitializeFailed alone.
            pending = database_.Run("SELECT id, product FROM pending ORDER BY number");
        } catch (const std::exception& error) {
            return Tell(&StoreListener::OnInitializeFailed, "NoProductsAvailable", error.what());
        }
        // Set before the listener is told, so that it can already use IsInitialized and Products
        // in its callback.
        initialized_ = true;
        Tell(&StoreListener::OnInitialized);
        for (const Database::Row& row : pending) Report({row[0], ProductOf(row[1])});
    }

    void Offer(const Product& product) {
        sheet_ = OpenSheet("PurchaseSheet", [this, product](bool confirmed) {
            if (confirmed) return Pay(product);
            Refuse(product, PurchaseFailure::UserCancelled);
        });
        sheet_->Get<Text>("Panel/product").SetText(product.title);
        sheet_->Get<Text>("Panel/price").SetText(fmt::format("${:.2f}", product.price));
    }

    void Pay(const Product& product) {
        try {
            // The payment is recorded before it is reported. If the report is lost or the game
            // ends first, the next start finds the row. The database forms the id: paid at
            // 1700000000 as number 7, it is "1700000000-7".
            const auto added =
                database_.Run("INSERT INTO pending (paidAt, product, account) VALUES (?, ?, ?) RETURNING id",
                              {static_cast<std::int64_t>(WallClock::Now()), product.id, account_});
            Report({added.at(0).at(0), product});
        } catch (const DatabaseError& error) {
            LogError(fmt::format("The sandbox store could not record a purchase: {}", error.what()));
            Refuse(product, PurchaseFailure::PaymentDeclined);
        }
    }

    void Report(Transaction transaction) {
        Outages::Get().Answer(Call::PurchaseReport, [this, transaction](bool works) {
            // A failed report tells the listener nothing, as the payment itself went well; the row
            // waits for the next start.
            if (works) Tell(&StoreListener::ProcessPurchase, transaction);
        });
    }

    Database database_{SandboxFile("store.db"), kSchema};
    std::weak_ptr<StoreListener> listener_;
    std::string account_;
    std::vector<Product> products_;
    bool initialized_ = false;
    // Nothing here clears this, so the check for an open sheet relies on the handle of a destroyed
    // node testing false.
    Handle<Node> sheet_;
};

}  // namespace

Store& Store::Get() {
    return Global<SandboxStore>();
}

}  // namespace platform
