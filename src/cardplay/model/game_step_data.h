#pragma once

#include <optional>
#include <vector>

#include "cardplay/model/link.h"
#include "data/util/saturating.h"

/// Gold and score by the tally of the round that they count on.
struct Earnings {
    Earnings operator-() const { return {-cardGold, -linkGold, -handGold, -cardScore, -handScore}; }
    Earnings& operator+=(const Earnings& more);
    bool operator==(const Earnings&) const = default;
    int Gold() const { return SaturatingAdd(SaturatingAdd(cardGold, linkGold), handGold); }
    float Score() const { return cardScore + handScore; }

    int cardGold = 0;     ///< `ResultDelCardGold`: desk plays.
    int linkGold = 0;     ///< `ResultLinkGold`: completed stages, and the rewards of a looping link.
    int handGold = 0;     ///< `ResultCardTypeGold`: poker hands, and five cards that are none.
    float cardScore = 0;  ///< `ResultLinkScore`
    float handScore = 0;  ///< `ResultCardTypeScore`
};

inline Earnings& Earnings::operator+=(const Earnings& more) {
    cardGold = SaturatingAdd(cardGold, more.cardGold);
    linkGold = SaturatingAdd(linkGold, more.linkGold);
    handGold = SaturatingAdd(handGold, more.handGold);
    cardScore += more.cardScore;
    handScore += more.handScore;
    return *this;
}

/// What an undo needs to know of one action: a desk play, a wild play, a draw or a refill of the stock.
struct GameStepData {
    bool IsRefill() const { return StepClickAddFive || StepClickAddInter; }
    /// What it earned in all.
    int StepGoldNum() const { return StepEarnings.Gold(); }
    float StepScore() const { return StepEarnings.Score(); }

    /// What it added to each tally, which an undo takes off each again.
    Earnings StepEarnings;
    std::optional<int> StepPrice;  ///< For a wild card or a refill: the gold paid, unless an item paid.

    bool StepAddFive = false;        ///< It raised the five-card panel.
    bool StepClickAddFive = false;   ///< A refill for gold or an item.
    bool StepClickAddInter = false;  ///< A refill for an ad.
    bool StepAddLength = false;      ///< It widened the link bar.
    bool StepReduceLength = false;   ///< It narrowed the link bar.

    // The link as the step left it.
    LinkStep StepLink = LinkStep::one;
    int StepLinkCount = 0;
    std::vector<int> StepLinkCards;
};
