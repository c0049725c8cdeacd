#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cardplay/model/game_step_data.h"
#include "cardplay/model/link.h"
#include "cardplay/model/round_card.h"
#include "core/home_manager.h"
#include "services/analytics/game_level_type.h"

/// The state of the round in play. It has no rules of its own, and neither makes nor destroys widgets.
/// The top of a pile is its last card; asking for a card that is not there gives an empty `RoundCard`.
class GameCardManager : public IHomeManager {
public:
    using LinkType = ::LinkType;
    using LinkStep = ::LinkStep;
    using Pile = std::vector<RoundCard>;
    using Layout = std::vector<std::shared_ptr<CardBaseData>>;

    GameCardManager() : IHomeManager(HomeManagerId::GameCardManager) {}

    /// Keeps the level's kind and link rule, which the next start sets.
    void Clear() override;

    /// Books each part on its tally, and the gold on `BondsGold` too. `GameScore` is left alone.
    void AddEarnings(const Earnings& earned);
    void AddResultDelCardScore(float num) { ResultDelCardScore += num; }

    // The layout, in dealing order.
    void AddSourceCardDataToDesk(int layer, const CardBaseData& cardData);
    /// A record of an index that is there already takes the earlier one's place.
    void AddSourceCardDataToHand(int index, const CardBaseData& cardData);
    void ClearSourceCardDataToHand() { sourcehandCardDataList.clear(); }
    const std::map<int, Layout>& GetAllDeskSourceCardDatas() const { return sourceDeskCardDataList; }
    const Layout& GetAllHandSourceCardDatas() const { return sourcehandCardDataList; }

    // The desk. A layer stays when its last card has left.
    void AddCardToDesk(int layer, RoundCard card) { deskCardList[layer].push_back(std::move(card)); }
    void RemoveCardToDesk(int layer, const RoundCard& card);
    const std::map<int, Pile>& GetAllDeskCards() const { return deskCardList; }
    /// Every desk card, from the lowest layer up.
    Pile DeskCards() const;
    Pile GetDeskardsByIndex(int layer) const;
    RoundCard GetCardByLayerIndexAndIndex(int layer, int index) const;
    /// The highest layer, even when it is empty.
    Pile GetCardsByDeskForward() const;
    /// The first card of the highest layer that is a neighbour of this rank.
    RoundCard GetCardByDeskForwardOfValue(int cardValue) const;
    bool IsCovered(const CardBaseData& card) const;
    /// The desk cards that nothing covers.
    Pile GetDeskShowCards() const;
    /// The desk cards that this one lies on.
    Pile CardsUnder(const CardBaseData& card) const;

    // The waste.
    void AddCardToShowHand(RoundCard card) { showHandList.push_back(std::move(card)); }
    RoundCard GetCardByShowHandPop() { return Pop(showHandList); }
    RoundCard GetCardByShowHandPeek() const { return Top(showHandList); }
    const Pile& GetAllCardsWithShowHand() const { return showHandList; }

    // The stock.
    void AddCardToHand(RoundCard card) { handList.push_back(std::move(card)); }
    RoundCard GetCardByHandCard() { return Pop(handList); }
    const Pile& GetAllCardsByHandCard() const { return handList; }

    // The wild slot.
    void AddCardToUniversal(RoundCard card) { universalList.push_back(std::move(card)); }
    RoundCard GetCardByUniversal() { return Pop(universalList); }
    RoundCard GetCardByUniversalPeek() const { return Top(universalList); }

    // The cards caught in the red rain, in the order of catching.
    void AddCardToRedHand(engine::Handle<Card> card) { redHandList.push_back(card); }
    const std::vector<engine::Handle<Card>>& GetAllCardsByRedHandCard() const { return redHandList; }

    // The faces of the running link, oldest first.
    void AddCardToLink(int face) { linkCardList.push_back(face); }
    void RemoveLinkCardDe() { linkCardList.erase(linkCardList.begin()); }
    void ClearLinkCards() { linkCardList.clear(); }
    const std::vector<int>& GetLinkCard() const { return linkCardList; }

    void AddDataToStep(int index, GameStepData stepData) { stepDataList[index] = std::move(stepData); }
    GameStepData* GetStepDataByIndex(int index);
    void RemoveStepByIndex(int index) { stepDataList.erase(index); }

    // The poker hands made in bonus time, by kind.
    void AddCardToBombCards(int cardType, int num) { bombCards[cardType] += num; }
    int GetCardNumByCardType(int cardType) const;

    // The card library: the faces that desk cards take as they are uncovered.
    void AddCardDataToCardLib(CardBaseData cardBase) { cardLibs.push_back(std::move(cardBase)); }
    std::optional<CardBaseData> GetCardByCardLib();
    const std::deque<CardBaseData>& GetCardLibAllCards() const { return cardLibs; }

    // The scripted faces of the stock.
    void AddControlCards(int colorNum) { controlCards.push_back(colorNum); }
    /// Takes the next one; -1 when none is left.
    int GetControlCards();
    const std::deque<int>& GetControlAllCards() const { return controlCards; }

    GameLevelType CurLevelType = GameLevelType::none;
    LinkStep linkStep = LinkStep::one;
    bool linkLoop = false;  ///< The third stage pays a fixed reward and starts over, instead of judging hands.
    LinkType curLinkType = LinkType::KeepLink;
    int LinkCount = 0;           ///< Desk plays since the last draw.
    int AnalyticsLinkCount = 0;  ///< The same, or since the last completed stage.
    int AnalyticsLinkCard = 0;   ///< Desk plays in the round.
    bool IsExtra = false;        ///< The stock has been refilled.
    bool IsControlCard = false;  ///< The deal is a scripted one.

    float GameScore = 0;
    int StartNum = 0;   ///< Stars lit.
    int BondsGold = 0;  ///< Gold from plays, link stages and poker hands.
    int ResultCardTypeGold = 0;
    int ResultDelCardGold = 0;
    int ResultLinkGold = 0;
    float ResultDelCardScore = 0;  ///< From the stock left at a win.
    float ResultCardTypeScore = 0;
    float ResultLinkScore = 0;  ///< From desk plays.

    int GameStep = 0;      ///< The number of the last step; 0 is the deal.
    int AddFiveNum = 0;    ///< Refills paid with gold.
    int FallBackNum = 0;   ///< Undos paid with gold.
    int UniversalNum = 0;  ///< Wild cards paid with gold, and the one in the slot while it costs gold.
    int HandMoveNum = 0;   ///< Cards turned since the last refill.

    std::map<int, Layout> sourceDeskCardDataList;
    Layout sourcehandCardDataList;
    std::deque<CardBaseData> cardLibs;
    std::deque<int> controlCards;
    std::map<int, Pile> deskCardList;
    Pile handList;
    Pile showHandList;
    Pile universalList;
    std::vector<engine::Handle<Card>> redHandList;
    std::vector<int> linkCardList;
    std::map<int, GameStepData> stepDataList;
    std::map<int, int> bombCards;

private:
    static RoundCard Top(const Pile& pile) { return pile.empty() ? RoundCard{} : pile.back(); }
    static RoundCard Pop(Pile& pile);
};
