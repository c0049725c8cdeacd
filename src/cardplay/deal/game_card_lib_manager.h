#pragma once

#include <map>
#include <vector>

#include "cardplay/deal/card_groups.h"
#include "core/home_manager.h"

struct HeldraCardLibConfig;

/// Makes a level's card library: a row of slots, each holding a group of faces that forms a poker hand when played in
/// order. A group continues the one before it, unless its slot is a break, where the player has to draw.
class GameCardLibManager : public IHomeManager {
public:
    using CardConfigType = ::CardConfigType;
    using GroupConfig = ::GroupConfig;

    GameCardLibManager() : IHomeManager(HomeManagerId::GameCardLibManager) {}

    void Start() override { pairCards = CreateAPairCard(); }
    void Clear() override;

    /// Builds the library of the selected level.
    void InitLevelCardLib();
    /// Takes the numbers and the pending groups from a row. Throws when its `cardInfo` cannot be read.
    void ReadConfig(const HeldraCardLibConfig& row);
    /// Adds a pending group, or replaces the one with its id.
    void AddCardType(GroupConfig config);
    /// The place of the pending group with this id, or -1.
    int GetCurCardTypeIndex(int groupId) const;
    /// Fills up to `CardTotalNum` with a run, draws the breaks and places the pending groups.
    /// Throws, and changes nothing, where `CheckPendingGroups` does.
    void CreateCardLib();
    void CreateCardLib(engine::Random& random);
    /// Throws, with the reason, unless the groups fill every slot with cards whatever is drawn.
    void CheckPendingGroups() const;

    /// The 52 faces, suit by suit.
    static std::vector<int> CreateAPairCard();
    const std::map<int, GroupConfig>& GetAllCardLib() const { return endGroupCards; }
    void SetCardNum(int num) { distruCount += num; }

    int CardTotalNum = 0;
    int InterNum = 0;                          ///< Breaks.
    int GroupNum = 0;                          ///< Slots.
    std::vector<bool> inter;                   ///< Which slots are breaks.
    std::vector<int> pairCards;                ///< Faces not given yet, so that a rank's suits come in turn.
    std::map<int, GroupConfig> endGroupCards;  ///< The placed groups, by slot.
    int distruCount = 0;                       ///< Cards that the groups ask for.
    std::vector<GroupConfig> allCardType;      ///< The pending groups.

private:
    void AddFillingRun();
    void DrawBreaks(engine::Random& random);
    void DisHuangjiaPos(engine::Random& random);
    void DistrubuteGroupCard(engine::Random& random);
    std::vector<int> StartRanks(int slot) const;
};
