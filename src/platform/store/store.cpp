/*
 * Names the reasons for a failed purchase and finds products by id for any store.
 */
#include "platform/store/store.h"

#include <algorithm>

namespace platform {

std::string_view ToString(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

const Product* Store::FindProduct(std::string_view productId) const {
    const auto found = std::ranges::find(Products(), productId, &Product::id);
    // The pointer leads into the store's own list, so it must not be kept across a change of that
    // list.
    return found == Products().end() ? nullptr : &*found;
}

}  // namespace platform
