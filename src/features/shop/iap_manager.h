#pragma once

#include "core/home_manager.h"
#include "data/tables/feature_rows.h"

/// The one way to an in-app purchase.
class IAPManager : public IHomeManager {
public:
    IAPManager() : IHomeManager(HomeManagerId::IAPManager) {}

    /// Connects to the store, once the player has a user id.
    void InitPurchasing() {}
    /// Buys the row's product. The reward page pays it when the store has answered.
    void BuyProp(const HeldraShopConfig& row);
};
