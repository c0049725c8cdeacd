#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/feature_rows.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

/// The pictures that a row's card sets in it, by the path of each part in the card; a part without one is hidden.
using CardPictures = std::vector<std::pair<std::string_view, const engine::Sprite*>>;
CardPictures CardPicturesOf(const HeldraShopConfig& row);

/// What the two paid cards share: a picture, an amount of gold, a sale badge and the price button.
class PaidOfferCard : public engine::Component {
protected:
    void Fill(const HeldraShopConfig& row, std::string_view goldNum);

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
