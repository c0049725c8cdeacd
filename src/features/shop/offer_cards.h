#pragma once

#include <string_view>

#include "data/tables/feature_rows.h"
#include "engine/scene/component.h"

/// What the two paid cards share: a picture, an amount of gold, a sale badge and the price button.
class PaidOfferCard : public engine::Component {
protected:
    /// The paths of the parts, which differ between the cards.
    struct Parts {
        std::string_view goodsIcon, goldNum, goodsDis;
    };

    void Fill(const HeldraShopConfig& row, const Parts& parts);

private:
    void Awake() override;
    void OnClickPrice() const;

    HeldraShopConfig shopConfig;
};

/// A pack of gold and items.
class GameShopBigItem : public PaidOfferCard {
public:
    void InitUI(const HeldraShopConfig& row);
};

/// Gold alone.
class GameShopSmallItem : public PaidOfferCard {
public:
    void InitUI(const HeldraShopConfig& row);
};

/// Pays its row for a rewarded ad, a few times a day.
class GameShopVideoItem : public engine::Component {
public:
    void InitUI(const HeldraShopConfig& row);

private:
    void Awake() override;
    void OnClickVideo();
    static void WatchAdCompeleted(int shopId);

    HeldraShopConfig shopConfig;
    engine::Handle<engine::Node> btnPrice;
};
