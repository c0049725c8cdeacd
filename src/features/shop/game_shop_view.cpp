/*
 * Builds the shop's cards from the shop table. ListedRows checks the rows and sorts them into
 * three groups, and InitUI copies a pattern node for each row into one of two roots. The
 * hideInMore group waits behind a More card until that is tapped, which rebuilds both roots.
 * InitUI just adds cards, so ClearObj has to run before it is called again on a filled page.
 */
#include "features/shop/game_shop_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/start/game_start_view.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/sound/sound_mgr.h"
#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "features/dots/red_point_type.h"
#include "features/shop/iap_manager.h"
#include "features/shop/offer_cards.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

/// Throws `cell::FormatError` unless the row makes a card that can pay.
void CheckRow(const HeldraShopConfig& row) {
    using enum GoodsType;
    // The cast accepts any number, so the types that have a card are checked one by one.
    const GoodsType type{row.goodsType};
    if (type != BigCard && type != SmallCard && type != VideoCard) throw cell::FormatError("goodsType has no card");
    // A video card is not bought through the store and needs no product.
    if (type != VideoCard && PayTypeNamed(row.produceId) == PayPropType::Invail) {
        throw cell::FormatError("produceId names no product");
    }
    // "0" stands for no reward. The parsed items are dropped: the call is there so that a
    // malformed text throws now and costs the row its place, before a card is built.
    if (row.rewardInfo != "0") ParseItems(row.rewardInfo);
}

void ReportShown(const HeldraShopConfig& row) {
    if (GoodsType{row.goodsType} == GoodsType::VideoCard) return;
    Analytics::IAPImp(kShopCategory, IAPManager::PayTypeToID(PayTypeNamed(row.produceId)));
}

/// Says which rows it leaves out.
GameShopView::Listed ListedRows() {
    GameShopView::Listed listed;
    // The try block is inside the loop, so a bad row is logged and left out while the rest are
    // still listed.
    for (const HeldraShopConfig& row : LevelMgr().GetAllShopConfig()) {
        try {
            // Despite its name, true lists the row.
            if (!cell::ToBool(row.hideInShop)) continue;
            // Comes after the test above, so an unlisted row may have a type without a card and
            // causes no error. It also comes before the row is added, so a row that fails is in no
            // group.
            CheckRow(row);
            // Video rows join the small group. A true hideInMore overrides this choice for big and
            // small alike.
            auto& group = GoodsType{row.goodsType} == GoodsType::BigCard ? listed.big : listed.small;
            (cell::ToBool(row.hideInMore) ? listed.hideInMore : group).push_back(row);
        } catch (const cell::FormatError& error) {
            LogError(fmt::format("The shop leaves out row {} of HeldraShopConfig: {}", row.id, error.what()));
        }
    }
    // Higher types come first, and the stable sort keeps table order among equals: types 2, 3, 2
    // become 3, 2, 2 with the two 2s in their old order. The other groups stay in table order.
    std::ranges::stable_sort(listed.small, std::greater(), &HeldraShopConfig::goodsType);
    return listed;
}

constexpr std::string_view kCentre = "AdaptScreen/CenterArea/";

// The copy is switched on here, so the pattern itself can stay inactive.
Node& CopyCard(const Node& pattern, Node& root) {
    Node& card = pattern.CopyTo(root);
    card.SetActive(true);
    return card;
}

}  // namespace

void GameShopView::Awake(Node& go) {
    UIPage::Awake(go);
    SoundMgr::GetInstance().Play2DSound(AudioType::SOpenShop);
    const std::string centre(kCentre);
    Bind(bigItem, centre + "bigItem");
    Bind(smallItem, centre + "smallItem");
    Bind(moreItem, centre + "moreItem");
    Bind(videoItem, centre + "videoItem");
    Bind(bigRoot, centre + "shopScroll/Viewport/Content/bigRoot");
    Bind(smallRoot, centre + "shopScroll/Viewport/Content/smallRoot");
    Bind(scrollRect, centre + "shopScroll");
    add_button_listener("AdaptScreen/Btn_Close", OnClickClose);
}

void GameShopView::Refresh() {
    PageMgr::CloseAndDestroyPage<GameStartView>();
    InitData();
    InitUI();
    scrollRect->SetNormalizedPosition({0, 0});
}

void GameShopView::Hide() {
    UIPage::Hide();
    ClearObj();
}

void GameShopView::InitData() {
    listed = ListedRows();
    // Reading the table again also brings the More card back after an earlier tap on it.
    isHaveMore = !listed.hideInMore.empty();
}

void GameShopView::InitUI() {
    InitBigItemUI();
    InitSmallItemUI();
    // Either the held-back rows or the More card is added, never both. With three small rows and
    // four held-back small ones, smallRoot has four cards at first and seven after the tap.
    if (!isHaveMore) return InitHideInMoreUI();
    CopyCard(*moreItem, *smallRoot).Get<Button>("Btn_More").onClick.Add(*this, [this] { OnClickMore(); });
}

void GameShopView::InitBigItemUI() {
    for (const HeldraShopConfig& row : listed.big) {
        AddCard(row);
        ReportShown(row);
    }
}

void GameShopView::InitSmallItemUI() {
    for (const HeldraShopConfig& row : listed.small) {
        AddCard(row);
        ReportShown(row);
    }
}

void GameShopView::InitHideInMoreUI() {
    for (const HeldraShopConfig& row : listed.hideInMore) AddCard(row);
}

// The goods type decides the root, so a BigCard row from the hideInMore group still lands in
// bigRoot.
void GameShopView::AddCard(const HeldraShopConfig& row) {
    switch (GoodsType{row.goodsType}) {
        case GoodsType::BigCard: return CopyCard(*bigItem, *bigRoot).Add<GameShopBigItem>().InitUI(row);
        case GoodsType::VideoCard: return CopyCard(*videoItem, *smallRoot).Add<GameShopVideoItem>().InitUI(row);
        // SmallCard is the one type left here, since CheckRow lets no other through.
        default: return CopyCard(*smallItem, *smallRoot).Add<GameShopSmallItem>().InitUI(row);
    }
}

void GameShopView::ClearObj() {
    bigRoot->DestroyChildren();
    smallRoot->DestroyChildren();
}

void GameShopView::OnClickMore() {
    // Must be cleared before InitUI, which would otherwise add the More card again in place of the
    // rows.
    isHaveMore = false;
    ClearObj();
    InitUI();
    scrollRect->SetNormalizedPosition({0, 0});
}

// Static, so it needs nothing from the page after destroying it.
void GameShopView::OnClickClose() {
    Analytics::IAPClose(kShopCategory);
    PageMgr::CloseAndDestroyPage<GameShopView>();
    EventManager::Trigger(Event::DELREDPOINT, RedPointType::redShopADBtn);
}
