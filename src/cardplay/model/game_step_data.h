#pragma once

#include <optional>
#include <vector>

#include "cardplay/model/link.h"

/// What an undo needs to know of one action: a desk play, a wild play, a draw or a refill of the stock.
struct GameStepData {
    bool IsRefill() const { return StepClickAddFive || StepClickAddInter; }

    int StepGoldNum = 0;  ///< Gold earned.
    float StepScore = 0;
    GoldSource StepGoldSource = GoldSource::none;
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
