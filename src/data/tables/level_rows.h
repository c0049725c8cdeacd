#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/named_fields.h"
#include "data/tables/numbered_columns.h"

// The rows that describe a level; `id` is the level. In a cell, ',' separates numbers and '|' entries.

/// Where the cards lie.
struct HeldraMapData {
    static constexpr int kMaxLayers = 9;

    int id = 0;
    int allLayers = 0;
    std::string handCard;  ///< Card indexes of the stock.
    std::string handCardPos;
    std::string addHandCard;  ///< Card indexes of the five extra cards.
    std::string addHandCardPos;
    NumberedColumns<kMaxLayers> layer;  ///< Card indexes; layer 1 is the lowest.
    NumberedColumns<kMaxLayers> pos;
    NumberedColumns<kMaxLayers> rota;
    NumberedColumns<kMaxLayers> mask;   ///< For each card, those of the layer below that it lies on; or "null".
    NumberedColumns<kMaxLayers> fmask;  ///< For each card, those of the layer above that lie on it; or "null".

    NAMED_FIELDS(HeldraMapData, id, allLayers, handCard, handCardPos, addHandCard, addHandCardPos, layer, pos, rota,
                 mask, fmask);
};

/// Rules, scores and prices.
struct HeldraGameConfig {
    int id = 0;
    int star1 = 0, star2 = 0, star3 = 0;  ///< Score thresholds.
    int linkType = 0;
    int startLink = 0;
    std::string linkLoop;  ///< The third link stage pays `lianpai` and starts over, instead of judging a hand.
    int addFiveGold = 0;
    std::string addFiveIsGains;
    int addFiveGains = 0;
    int huangjia = 0, tonghua = 0, shunzi = 0, hulu = 0, lianpai = 0;  ///< Gold for each kind of poker hand.
    int linkStep1 = 0, linkStep2 = 0;                                  ///< Gold for the first two link stages.
    int cardScore = 0;                                                 ///< Score of a stock card left at a win.
    float handCardOff = 0;
    int baseScore = 0;  ///< Score of a desk play.
    float addOff = 0;
    int hjScore = 0, thScore = 0, szScore = 0, hlScore = 0, lpScore = 0;
    int handReGold = 0;  ///< Gold of a stock card left at a win.
    float handReGoldOff = 0;
    int perLinkCard = 0;  ///< Gold of a desk play.
    float linkCardOff = 0;
    std::string fallBackCostCoin;   ///< Undo prices by use.
    std::string universalCostCoin;  ///< Wild card prices by use.
    int levelCost = 0;
    std::string itemInfo;  ///< The rewards that a win may draw, or "null".
    std::string itemRan;   ///< Their percents.
    std::string firstRan;  ///< Percent of the first reward when the level ends for the first time.
    int costTick = 0;      ///< Tickets that pay in place of `levelCost`.

    /// Read as "true" or "false" in any letter case; a row with another word in one is left out.
    static constexpr std::array<std::string_view, 2> kFlagColumns{"linkLoop", "addFiveIsGains"};

    NAMED_FIELDS(HeldraGameConfig, id, star1, star2, star3, linkType, startLink, linkLoop, addFiveGold, addFiveIsGains,
                 addFiveGains, huangjia, tonghua, shunzi, hulu, lianpai, linkStep1, linkStep2, cardScore, handCardOff,
                 baseScore, addOff, hjScore, thScore, szScore, hlScore, lpScore, handReGold, handReGoldOff, perLinkCard,
                 linkCardOff, fallBackCostCoin, universalCostCoin, levelCost, itemInfo, itemRan, firstRan, costTick);
};

/// The library from which desk cards get their faces.
struct HeldraCardLibConfig {
    int id = 0;
    int totalNum = 0;
    int interNum = 0;
    int groupNum = 0;
    std::string cardInfo;  ///< Pairs of hand kind and card count.

    NAMED_FIELDS(HeldraCardLibConfig, id, totalNum, interNum, groupNum, cardInfo);
};

/// Percents of the three classes of stock card, and their drift after a draw; `add...` is for the extra cards.
struct HeldraHandCardData {
    int id = 0;
    int s1 = 0, s2 = 0, s3 = 0;
    std::string offs;
    int adds1 = 0, adds2 = 0, adds3 = 0;
    std::string addoffs;

    NAMED_FIELDS(HeldraHandCardData, id, s1, s2, s3, offs, adds1, adds2, adds3, addoffs);
};

struct HeldraRedRainConfig {
    int id = 0;
    int bornType = 0;       ///< The kind of hand that starts the rain; 0 or less for never.
    float durTime = 0;      ///< Seconds between waves.
    std::string randomPos;  ///< Bounds of a wave's lane count.
    int totalTime = 0;
    std::string moveTime;
    std::string posNum;  ///< Bounds of a wave's card count.

    NAMED_FIELDS(HeldraRedRainConfig, id, bornType, durTime, randomPos, totalTime, moveTime, posNum);
};

struct HeldraGasBombConfig {
    int id = 0;
    float cardProcess = 0;      ///< The bar's gain for a desk play.
    float reduceProcess = 0;    ///< Its loss for a draw.
    float startProcess = 0;     ///< Its value when the bomb is found.
    std::string bornProbality;  ///< Pairs of layer and percent, or "0" for no bomb.
    int hjTime = 0, thTime = 0, szTime = 0, hlTime = 0, lpTime = 0;  ///< Bonus seconds for each kind of hand.
    int bombTotalTime = 0;

    NAMED_FIELDS(HeldraGasBombConfig, id, cardProcess, reduceProcess, startProcess, bornProbality, hjTime, thTime,
                 szTime, hlTime, lpTime, bombTotalTime);
};

/// The scripted faces of a tutorial level's first play, in the order in which they are turned.
struct HeldraControlLevelConfig {
    int id = 0;
    std::string deskCards;
    std::string handCards;

    NAMED_FIELDS(HeldraControlLevelConfig, id, deskCards, handCards);
};
