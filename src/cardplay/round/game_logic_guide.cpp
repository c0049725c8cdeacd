/*
 * Decides when a tutorial step opens and what its spotlight points at. Each offer first asks
 * OfferGuide, which refuses while the round is decided or another page is in the way, and the
 * spotlight starts only if the step became the current one. The methods for play, draw and undo
 * call in here at their fixed points, and FinishGuide closes a step when its own action is done.
 */
#include "cardplay/round/game_logic_parts.h"
#include "engine/widgets/image.h"
#include "features/dialogs/game_confirm_view.h"
#include "features/guide/game_guide_view.h"
#include "features/settings/game_setting_view.h"
#include "features/shop/game_shop_view.h"
#include "ui/page_mgr.h"

namespace {

/// The tutorial's royal flush begins with this card of this level.
constexpr int kRoyalFlushLevel = 3;
constexpr int kTenOfSpades = FaceOf(1, 10);

constexpr engine::Vec2 kEmptyStockSize{130, 233};

template <class Page>
bool IsShowing() {
    const Page* page = PageMgr::GetPageByName<Page>();
    return page && page->isActive();
}

/// The round goes on under these pages, so a deal may end there.
bool IsLevelCovered() {
    return IsShowing<GameShopView>() || IsShowing<GameSettingView>() || IsShowing<GameConfirmView>();
}

}  // namespace

// Only the current step's own action closes a spotlight. One that lost its place as the current step, or that opened
// when that action was out of reach, would lock the player in.
bool GameLogic::OfferGuide(GuideStep step, int levelId) const {
    if (isDecided_ || IsShowing<GameGuideView>() || IsLevelCovered()) return false;
    GameUtil::CheckGuide(step, levelId);
    // CheckGuide may turn the step down, so the answer is read back from the current step.
    return GuideMgr().CurGuideStep == step;
}

void GameLogic::FinishGuide(GuideStep step) {
    // Callers report their action every time, tutorial or not, so a call for any other step has to
    // do nothing.
    if (GuideMgr().CurGuideStep != step) return;
    GuideMgr().Finish(step);
    // Only the draw step uses this extra image, which PointAtStock switches on.
    if (step == GuideStep::DrawCard) View().guideHandCardImg->GetNode().SetActive(false);
}

void GameLogic::OfferLinkBarTip() const {
    if (OfferGuide(GuideStep::LinkBar, PlayMgr().playerInfo.PlayerLevelId)) {
        GuideMgr().StartGuid(GuideStep::LinkBar, *View().linkProcess);
    }
}

void GameLogic::OfferRoyalFlushTip(const RoundCard& uncovered) const {
    if (LevelId() != kRoyalFlushLevel || uncovered->ColorNum != kTenOfSpades) return;
    if (OfferGuide(GuideStep::PokerHand, LevelId())) {
        GuideMgr().StartGuid(GuideStep::PokerHand, *uncovered.widget->cardColor);
    }
}

void GameLogic::OfferUndoGuide() const {
    if (!OfferGuide(GuideStep::Undo, LevelId()) || PlayMgr().GetPlayerUseFallBack()) return;
    // The player has no undo left at this point, so the tutorial hands over the one it asks them
    // to use.
    ++PlayMgr().playerInfo.PlayerBackCard;
    InitFallBackInfo();
    GuideMgr().StartGuid(GuideStep::Undo, *View().fallBackImg);
}

void GameLogic::PointAtFirstPlay() {
    if (GuideMgr().CurGuideStep != GuideStep::PlayCard) return;
    // The waste top is used unchecked, so a card must lie there. RefreshHandForwardCard calls this
    // only after putting one down.
    const int wasteRank = CardMgr().GetCardByShowHandPeek()->CardValue();
    if (const RoundCard card = CardMgr().GetCardByDeskForwardOfValue(wasteRank)) {
        GuideMgr().StartGuid(GuideStep::PlayCard, *card.widget->cardColor);
    }
}

// Counts the moments when no desk card can be played. isSaveBreakPoint is set by a play and
// cleared here, so several draws in a row without a play count as one break point.
void GameLogic::CheckBreakPoint() {
    if (!isSaveBreakPoint || GameUtil::FindDeskLinkHand(false)) return;
    isSaveBreakPoint = false;
    ++gameAnalyticsData.BreakPoint;
    if (OfferGuide(GuideStep::DrawCard, kFirstLevel)) {
        PointAtStock();
    } else if (!CardMgr().IsControlCard && OfferGuide(GuideStep::WildCard, LevelId())) {
        GiveFirstWildCard();
    }
}

void GameLogic::PointAtStock() {
    engine::Image& highlight = *View().guideHandCardImg;
    highlight.GetNode().SetActive(true);
    // The frame grows with the stock: an empty one gives 130 by 233, and each card adds
    // kStockSpacing to the width.
    highlight.GetNode().SetSize(kEmptyStockSize + engine::Vec2(CardMgr().handList.size() * kStockSpacing, 0));
    GuideMgr().StartGuid(GuideStep::DrawCard, highlight);
}

void GameLogic::GiveFirstWildCard() {
    ++PlayMgr().playerInfo.PlayerUniversal;
    UpdateUniversalNum();
    // The peeked card is used unchecked, so the count has to be raised and UpdateUniversalNum
    // called first.
    GuideMgr().StartGuid(GuideStep::WildCard, *CardMgr().GetCardByUniversalPeek().widget->cardColor);
}
