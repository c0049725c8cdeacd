/*
 * Decides the face of a stock card at the moment it is needed. GetHandCardData rolls one of three
 * classes against the level's weights, keeps it in LevelMgr().cardBornType, and draws a face of
 * that class from the ranks open on the desk. AddProbability shifts the same weights, so it
 * changes later rolls. Ordinary and extra stock have separate weights but share the last class.
 */
#include <fmt/format.h>

#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/deal/random_pick.h"
#include "cardplay/deal/stock_generator.h"
#include "cardplay/model/game_card_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"

namespace {

using BornType = GameLevelManager::HandCardBornType;

// The weights are references, so DriftWeights writes straight into the level manager. Copies here
// would make each shift vanish.
struct Weights {
    int &s1, &s2, &s3;
    const std::string& drifts;
};

Weights WeightsFor(bool isAdd) {
    GameLevelManager& level = LevelMgr();
    return isAdd ? Weights{level.adds1, level.adds2, level.adds3, level.addoffs}
                 : Weights{level.s1, level.s2, level.s3, level.offs};
}

std::vector<int> OpenRanks() {
    std::vector<int> ranks;
    for (const RoundCard& card : CardMgr().GetDeskShowCards()) {
        // A card with face 0 has no rank to play on and is left out. The result may be empty, and
        // the draw functions must cope with that.
        if (card->ColorNum != 0) ranks.push_back(card->CardValue());
    }
    return ranks;
}

}  // namespace

void GameUtil::AddProbability() {
    const auto [s1, s2, s3, drifts] = WeightsFor(CardMgr().IsExtra);
    // RandomElement needs a list that is not empty, so without amounts the weights stay as they
    // are. With 40, 30, 30 and a drawn amount of 5 they become 45, 35, 20.
    if (const std::vector<int> amounts = cell::ToInts(drifts); !amounts.empty()) {
        DriftWeights(s1, s2, s3, RandomElement(amounts, GameUtil::Random()));
    }
}

void GameUtil::RandHandCardtype(bool isAdd) {
    const int roll = RollPercent(GameUtil::Random());
    const auto [s1, s2, s3, drifts] = WeightsFor(isAdd);
    EventManager::Trigger(Event::SHOWHANDCONTRU, WeightsText(s1, s2, s3));

    // A roll beyond the weights repeats the last class.
    BornType& type = LevelMgr().cardBornType;
    // Rolls run from 1 to 100, so a weight of 0 is never hit. With 40, 30 and 20, rolls up to 40
    // give s1, 41 to 70 give s2, 71 to 90 give s3, and 91 to 100 leave the class alone.
    if (roll <= s1) {
        type = BornType::s1;
    } else if (roll <= s1 + s2) {
        type = BornType::s2;
    } else if (roll <= s1 + s2 + s3) {
        type = BornType::s3;
    }

    // A library that opens with a break wants a first card on which nothing can be played.
    if (std::vector<bool>& breaks = CardLibMgr().inter; !breaks.empty() && breaks.front()) {
        // Cleared on use, so the break overrides the roll for one card only.
        breaks.front() = false;
        type = BornType::s3;
    }
    EventManager::Trigger(Event::SHOWRANDCONTRU,
                          fmt::format("随到{}{}", type == BornType::none ? "" : "s", static_cast<int>(type)));
}

// The class must be rolled before the switch reads it. `none` remains only while no roll has yet
// fallen within the weights, and then the fallback face is given.
CardBaseData GameUtil::GetHandCardData(bool isAdd) {
    RandHandCardtype(isAdd);
    switch (LevelMgr().cardBornType) {
        case BornType::s1: return {.ColorNum = DrawRunOpener(OpenRanks(), GameUtil::Random())};
        case BornType::s2: return {.ColorNum = GetS2Card()};
        case BornType::s3: return {.ColorNum = GetS3Card()};
        case BornType::none: break;
    }
    return {.ColorNum = kFallbackFace};
}

// Unlike its two neighbours this gives the candidate ranks, without picking one or adding a suit.
std::vector<int> GameUtil::GetS1Card() {
    return RanksBesideLongestRun(OpenRanks());
}

int GameUtil::GetS2Card() {
    return DrawOtherOpener(OpenRanks(), GameUtil::Random());
}

int GameUtil::GetS3Card() {
    return DrawBlank(OpenRanks(), GameUtil::Random());
}
