/*
 * Lays out a level's card library in slots. `InitLevelCardLib` reads the row into pending groups;
 * `CreateCardLib` checks them, adds a run if cards are missing, draws the breaks, places the royal
 * flushes and fills the other slots from left to right, since a start rank depends on the slot
 * before. The steps share the public members, and slots already held in `endGroupCards` are not
 * filled again, so `Clear` has to come between two builds.
 */
#include "cardplay/deal/game_card_lib_manager.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/deal/random_pick.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"

using engine::Random;

namespace {

bool IsRoyal(const GroupConfig& group) {
    return group.cardType == CardConfigType::huangjia;
}

/// Throws unless every draw gives each slot a group, and each slot but the last a card for the next to follow.
void CheckGroupsFit(const std::vector<GroupConfig>& groups, int slots, int breaks) {
    // Royal flushes go to the breaks, and those left over all to the first slot.
    const int royals = static_cast<int>(std::ranges::count_if(groups, IsRoyal));
    // This counts the worst draw: of 3 royals with 2 breaks, the third replaces another royal if
    // slot 0 is a break. Out of 5 groups, 4 are then usable.
    const int royalSlots = std::min(royals, std::max(breaks, 1));
    const int usable = static_cast<int>(groups.size()) - royals + royalSlots;
    if (usable < slots) throw std::runtime_error(fmt::format("{} groups cannot fill {} slots", usable, slots));

    // True when no other group can have a slot after it: royals take every slot, or the first of
    // two slots is certain to hold one.
    const bool royalsLead = royalSlots >= slots || (slots == 2 && royals > breaks);
    for (const GroupConfig& group : groups) {
        if (group.cardType < CardConfigType::huangjia || group.cardType > CardConfigType::lianpai) {
            throw std::runtime_error(fmt::format("{} is no kind of poker hand", static_cast<int>(group.cardType)));
        }
        const bool mayBeFollowed = slots > 1 && (IsRoyal(group) || !royalsLead);
        // The slot after a group reads its last card, and `back()` on an empty vector is
        // undefined.
        if (mayBeFollowed && BuiltSize(group) == 0) throw std::runtime_error("a group is too small to hold a card");
    }
}

}  // namespace

void GameCardLibManager::Clear() {
    // `distruCount` must restart at 0 because `AddFillingRun` adds to it. The pool may stay empty,
    // as a missing rank is refilled when it is drawn.
    distruCount = InterNum = GroupNum = 0;
    pairCards.clear();
    endGroupCards.clear();
    allCardType.clear();
}

std::vector<int> GameCardLibManager::CreateAPairCard() {
    std::vector<int> faces;
    for (int suit = 1; suit <= kSuitCount; ++suit) {
        for (int rank = kAce; rank <= kKing; ++rank) faces.push_back(FaceOf(suit, rank));
    }
    return faces;
}

void GameCardLibManager::InitLevelCardLib() {
    const GamePlayManager& player = PlayMgr();
    const auto* row = LevelMgr().GetCardLibConfig(player.selectMapId, player.selectLevelId);
    if (!row) throw std::runtime_error(fmt::format("level {} has no card library", player.selectLevelId));
    ReadConfig(*row);
    CreateCardLib();
}

void GameCardLibManager::ReadConfig(const HeldraCardLibConfig& row) {
    InterNum = row.interNum;
    CardTotalNum = row.totalNum;
    GroupNum = row.groupNum;
    int groupId = 0;
    for (std::string_view entry : engine::Split(row.cardInfo, '|')) {
        const auto [kind, count] = cell::ToIntPair(entry);
        AddCardType({.groupId = groupId++, .cardNum = count, .cardType = CardConfigType{kind}});
    }
    // With 3 slots, 6 breaks become 4 breaks in 4 slots. With 4 breaks nothing changes here, and
    // `DrawBreaks` clamps them.
    if (SaturatingAdd(GroupNum, 1) < InterNum) InterNum = ++GroupNum;
}

void GameCardLibManager::AddCardType(GroupConfig config) {
    const int earlier = GetCurCardTypeIndex(config.groupId);
    (earlier == -1 ? allCardType.emplace_back() : allCardType[earlier]) = std::move(config);
}

int GameCardLibManager::GetCurCardTypeIndex(int groupId) const {
    const auto found = std::ranges::find(allCardType, groupId, &GroupConfig::groupId);
    return found == allCardType.end() ? -1 : static_cast<int>(found - allCardType.begin());
}

void GameCardLibManager::CreateCardLib() {
    CreateCardLib(GameUtil::Random());
}

void GameCardLibManager::CreateCardLib(Random& random) {
    // The check works on a copy and comes first, so a throw leaves the members as they were. The
    // run comes before the breaks because it adds a slot.
    CheckPendingGroups();
    AddFillingRun();
    DrawBreaks(random);
    DisHuangjiaPos(random);
    DistrubuteGroupCard(random);
}

void GameCardLibManager::CheckPendingGroups() const {
    GameCardLibManager trial;
    trial.CardTotalNum = CardTotalNum;
    trial.GroupNum = GroupNum;
    trial.distruCount = distruCount;
    trial.allCardType = allCardType;
    trial.AddFillingRun();
    // `std::clamp` below needs an upper bound of at least 0, so this test must come before it.
    if (trial.GroupNum < 0) throw std::runtime_error("the number of groups is negative");
    CheckGroupsFit(trial.allCardType, trial.GroupNum, std::clamp(InterNum, 0, trial.GroupNum));
}

void GameCardLibManager::AddFillingRun() {
    for (const GroupConfig& group : allCardType) distruCount = SaturatingAdd(distruCount, group.cardNum);
    if (CardTotalNum <= distruCount) return;
    GroupNum = SaturatingAdd(GroupNum, 1);
    // With 40 cards wanted and 33 asked for, the run gets 7. If the groups have ids 0 to 2 and
    // `GroupNum` was 3, its id is 4, so it replaces none of them.
    AddCardType({.groupId = GroupNum, .cardNum = CardTotalNum - distruCount, .cardType = CardConfigType::lianpai});
}

void GameCardLibManager::DrawBreaks(Random& random) {
    inter.assign(GroupNum, false);
    std::fill_n(inter.begin(), std::clamp(InterNum, 0, GroupNum), true);
    // Swapping moves the breaks about but keeps their number.
    for (int slot = 0; slot < GroupNum; ++slot) std::vector<bool>::swap(inter[slot], inter[random.Range(0, GroupNum)]);
}

// A royal flush cannot start at any rank, so it cannot be made to continue a group: it takes a break.
void GameCardLibManager::DisHuangjiaPos(Random& random) {
    std::vector<int> freeBreaks;
    for (int slot = 0; slot < GroupNum; ++slot) {
        if (inter[slot]) freeBreaks.push_back(slot);
    }
    // Royals left without a break overwrite one another in slot 0. Going backwards, the earliest
    // of them in `allCardType` is the one that stays.
    for (auto group = allCardType.rbegin(); group != allCardType.rend(); ++group) {
        if (!IsRoyal(*group)) continue;
        const int slot = freeBreaks.empty() ? 0 : TakeRandom(freeBreaks, random);
        group->cards = BuildGroup(*group, {}, pairCards, random);
        endGroupCards[slot] = *group;
    }
    std::erase_if(allCardType, IsRoyal);
}

void GameCardLibManager::DistrubuteGroupCard(Random& random) {
    for (int slot = 0; slot < GroupNum; ++slot) {
        if (!endGroupCards.contains(slot)) {
            GroupConfig group = TakeRandom(allCardType, random);
            group.cards = BuildGroup(group, StartRanks(slot), pairCards, random);
            endGroupCards[slot] = std::move(group);
        } else if (auto& royal = endGroupCards[slot].cards; slot > 0) {
            // After a 9, a royal that begins with its 10 would continue the group, so it is turned
            // to begin with the ace. No rank is next to both 10 and ace, so one turn is enough.
            if (AreNeighbours(endGroupCards[slot - 1].cards.back(), royal.front())) std::ranges::reverse(royal);
        }
    }
}

std::vector<int> GameCardLibManager::StartRanks(int slot) const {
    std::vector<int> ranks(kKing);
    std::iota(ranks.begin(), ranks.end(), kAce);
    if (slot == 0) return ranks;

    const std::vector<int>& before = endGroupCards.at(slot - 1).cards;
    // After a 7 the group starts at 8 or 6.
    if (!inter[slot]) return {RankAbove(RankOf(before.back())), RankBelow(RankOf(before.back()))};
    // Each end of the group before rules out at most two ranks, so at least nine of the thirteen
    // remain.
    std::erase_if(ranks,
                  [&](int rank) { return AreNeighbours(rank, before.front()) || AreNeighbours(rank, before.back()); });
    return ranks;
}
