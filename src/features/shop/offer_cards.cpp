/*
 * Fills the shop's cards from table rows and answers their buttons. A big or small card goes
 * through `Fill`, which keeps a copy of the row, so that a later tap can hand it to the purchase
 * manager. The video card keeps its own copy and pays the reward here, once the ad reports back.
 * `CardPicturesOf` decides from the goods type which parts get which picture, and `SetPictures`
 * applies that. On the video card `Awake` has to run before `InitUI`, which uses the button handle
 * found there.
 */
#include "features/shop/offer_cards.h"

#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/util/game_util.h"
#include "engine/anim/rig.h"
#include "engine/core/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "features/shop/iap_manager.h"
#include "services/ads/game_medra_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view kButtonClip = "btn";
constexpr std::string_view kSmallCardGold = "rewardInfo/total/num";

// Only -1 means no badge; every number other than -1 and 0 gets the second picture.
std::string_view SaleBadge(int sellType) {
    switch (sellType) {
        case -1: return {};
        case 0: return "img_shop_sale";
        default: return "img_shop_salemore";
    }
}

std::string_view TipBadge(int tipType) {
    switch (tipType) {
        case 1: return "img_shop_value";
        case 2: return "img_shop_popular";
        default: return {};
    }
}

// An empty name gives null, which `SetPictures` takes as the order to hide the part.
const Sprite* ShopSprite(std::string_view name) {
    return name.empty() ? nullptr : Sprite::Load(AssetPath::Sprite("GameShop", name));
}

void SetPictures(const Node& card, const HeldraShopConfig& row) {
    for (const auto& [part, sprite] : CardPicturesOf(row)) {
        // Switched both ways, so a card filled again with another row does not keep an old badge.
        // Parts that the list does not name stay as they are.
        card.At(part).SetActive(sprite != nullptr);
        if (sprite) card.Get<Image>(part).SetSprite(sprite);
    }
}

}  // namespace

CardPictures CardPicturesOf(const HeldraShopConfig& row) {
    const Sprite* goods = Sprite::Load("GUI/Atlas/" + row.goodsIcon);
    // A row with `sellType` 0 and `tipType` 2 gets `img_shop_sale` and `img_shop_popular` as a big
    // card, but as a small card only `img_shop_sale`, and as a video card neither.
    switch (GoodsType{row.goodsType}) {
        case GoodsType::BigCard:
            return {{"topInfo/goodsIcon", goods},
                    {"topInfo/goodsDis", ShopSprite(SaleBadge(row.sellType))},
                    {"topInfo/goodsSign", ShopSprite(TipBadge(row.tipType))}};
        case GoodsType::VideoCard: return {{"icon", goods}};
        default: return {{"icon", goods}, {"goodsDis", ShopSprite(SaleBadge(row.sellType))}};
    }
}

void PaidOfferCard::Awake() {
    GetNode().Get<Button>("Btn_Buy").onClick.Add(*this, [this] { OnClickPrice(); });
}

void PaidOfferCard::Fill(const HeldraShopConfig& row, std::string_view goldNum) {
    shopConfig = row;
    const Node& card = GetNode();
    SetPictures(card, row);
    card.Get<Text>("Btn_Buy/price").SetText("$" + FloatText(row.price));
    card.Get<Text>(goldNum).SetNumber(row.gold);
    card.Get<Rig>("Btn_Buy").Loop(kButtonClip);
}

void PaidOfferCard::OnClickPrice() const {
    // The card grants nothing itself; it only passes on the row stored by `Fill`.
    IAPMgr().BuyProp(shopConfig);
}

void GameShopBigItem::InitUI(const HeldraShopConfig& row) {
    Fill(row, "centerInfo/total/num");
    const Node& card = GetNode();
    // "0" is the table's mark for a pack without items, so it must not reach `ParseItems`.
    if (row.rewardInfo == "0") return;
    for (const PropItem& item : ParseItems(row.rewardInfo)) {
        Node& entry = card.At("centerInfo/rewardItem").CopyTo(card.At("centerInfo/rewardScroll/Viewport/Content"));
        entry.SetActive(true);
        entry.Get<Image>("icon").SetSprite(GameUtil::GetItemSprite(item.ItemId));
        entry.Get<Text>("num").SetText("X" + std::to_string(item.ItemNum));
    }
}

void GameShopSmallItem::InitUI(const HeldraShopConfig& row) {
    Fill(row, kSmallCardGold);
}

void GameShopVideoItem::Awake() {
    btnPrice = GetNode().At("Btn_Video");
    btnPrice->Get<Button>().onClick.Add(*this, [this] { OnClickVideo(); });
}

void GameShopVideoItem::InitUI(const HeldraShopConfig& row) {
    shopConfig = row;
    SetPictures(GetNode(), row);
    GetNode().Get<Text>(kSmallCardGold).SetNumber(row.gold);
    btnPrice->Get<Rig>().Loop(kButtonClip);
    btnPrice->SetActive(GameUtil::CanWatchShopAD());
    // Leaves before a red point is made for a button that is hidden.
    if (!GameUtil::CanWatchShopAD()) return;
    RedPointMgr().CreateRed(RedPointType::redShopADBtn, btnPrice->At("redPoint"));
    RedPointMgr().SendCostADRedPoint(RedPointType::redShopADBtn);
}

void GameShopVideoItem::OnClickVideo() {
    // Sent on the tap, before it is known whether an ad can be shown, so it does not count
    // finished ads.
    OrloFramework::Analytics::GameWatchAD("watch", "shopAD");
    GameMedraManager* ads = GameMedraManager::Instance();
    if (!ads) return;
    // The shop may be closed under the ad.
    ads->ShowRewardedAD("shopADReward", "ShopAD", [shopId = shopConfig.id, button = btnPrice] {
        // Static and given the id by value, so the reward is paid even when the card is gone; only
        // the button's handle needs a test.
        WatchAdCompeleted(shopId);
        if (button) button->SetActive(GameUtil::CanWatchShopAD());
    });
}

void GameShopVideoItem::WatchAdCompeleted(int shopId) {
    const GamePropItemData reward = GameUtil::GetShopReward(shopId, RewardFromType::ShopVideo);
    // The reward and the watch count go into one save, so neither is recorded without the other.
    // The reward page follows only a save that succeeded.
    const bool isPaid = PlayMgr().SaveTogether([&](const Change& change) {
        PlayMgr().AddReward(change, reward);
        PlayMgr().IsSeeShopCostAD = true;
        RedPointMgr().SendCostADRedPoint(RedPointType::redShopADBtn);
        EventManager::Trigger(Event::UPDATECOSTADREDPOINT);
        PlayMgr().SetWatchADCount(change);
    });
    if (isPaid) PageMgr::ShowPage<GameGetRewardView>(reward);
}
