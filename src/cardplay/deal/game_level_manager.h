#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/home_manager.h"
#include "data/tables/rows.h"

/// The door to the configuration rows, and the preparation of a level from them.
class GameLevelManager : public IHomeManager {
public:
    /// The classes of stock card: it opens the longest run on the desk, some other play, or none.
    enum class HandCardBornType { none, s1, s2, s3 };

    GameLevelManager() : IHomeManager(HomeManagerId::GameLevelManager) {}

    void InitInfo() override;

    // Null when there is no such row. Rows live as long as the app.
    const HeldraGameConfig* GetGameConfig(int levelId) const;
    const HeldraRedRainConfig* GetRedRainConfig(int levelId) const;
    const HeldraGasBombConfig* GetGasBombConfig(int levelId) const;
    const HeldraCardLibConfig* GetCardLibConfig(int mapId, int levelId) const;
    const HeldraControlLevelConfig* GetControlLevelConfig(int levelId) const;
    const HeldraGameLevelData* GetGameLevelData(int mapId) const;
    const HeldraLevelPosConfig* GetLevelPosConfig(int mapId) const;
    const HeldraBoxPosConfig* GetBoxPosConfig(int mapId) const;
    const HeldraLuckyRollConfig* GetLuckyRollConfig(int mapId) const;
    const HeldraBranchLevelConfig* GetBranchLevelConfig(int branchId) const;
    const HeldraPropItemConfig* GetPropItemConfig(int id) const;
    const HeldraBoxRewardPosConfig* GetBoxRewardPosConfig(int rewardId) const;
    const HeldraShopConfig* GetShopConfig(int shopId) const;
    const HeldraTaskConfig* GetTaskConfig(int taskId) const;
    const HeldraSevenSignConfig* GetSevenSignConfig(int dayId) const;
    const HeldraStarRewardConfig* GetStarRewardConfig(int tierId) const;
    const HeldraConstConfig* GetConstConfig(ConstConfigId constId) const;
    const HeldraKingDataConfig* GetKingDataConfig(int dayId) const;
    const HeldraKingGuestConfig* GetKingGuestConfig(int kingId) const;
    const HeldraKingRobateConfig* GetKingRobateConfig(int robateId) const;

    // In table order.
    const std::vector<HeldraBranchLevelConfig>& GetAllBranchLevelConfig() const;
    const std::vector<HeldraShopConfig>& GetAllShopConfig() const;
    const std::vector<HeldraTaskConfig>& GetAllTaskConfig() const;
    const std::vector<HeldraSevenSignConfig>& GetAllSevenSignConfig() const;
    const std::vector<HeldraStarRewardConfig>& GetAllStarRewardConfig() const;
    const std::vector<HeldraKingDataConfig>& GetAllKingDataConfig() const;

    /// Ask before the player pays. When the level's rows cannot be built it shows a toast and logs the row.
    bool CanPrepareLevel(int mapId, int levelId) const;
    /// Fills the cleared round state with the selected level: library groups, deal, link rule and stars, library.
    void PrepareLevel();

    /// Builds the layout of desk and stock; nothing for a level without a row.
    void InitCurMapInfo(int mapId, int levelId);
    /// Replaces the stock's layout by the extra cards, of which an ad (`isInter`) gives all but the first two.
    void InitExtraHandCards(int mapId, int levelId, bool isInter);
    /// Loads the stock weights afresh.
    void InitHandCardData();
    /// Sets the link rule and the star thresholds.
    void InitGameScore();
    /// Fills the round's card library, from the generated groups or from the script of a first play.
    void InitConfigCardLib();

    int MaxMapCount = 0;
    int DeskCardLay = 0;  ///< Layers of the level last prepared.
    int star1 = 0, star2 = 0, star3 = 0;

    // Percents of the stock classes and the amounts by which they may drift; `add...` is for the extra cards.
    int s1 = 0, s2 = 0, s3 = 0;
    std::string offs;
    int adds1 = 0, adds2 = 0, adds3 = 0;
    std::string addoffs;
    HandCardBornType cardBornType = HandCardBornType::none;

    // The developer's card-library page puts its own weights here.
    int s1Con = 0, s2Con = 0, s3Con = 0;
    std::string offsCon;
    int adds1Con = 0, adds2Con = 0, adds3Con = 0;
    std::string addoffsCon;
    int rS1 = 0, rS3 = 0;

private:
    void InitDeskAllInfo(const HeldraMapData& data, int lay);
    void InitHandCard(std::string_view handCards, std::string_view pos, bool isInter);
    /// True once for each scripted level: it marks the script as played.
    bool CheckControlLevel();
    /// These take a script's lists of faces: for the library, and for the stock.
    static void AddControlCards(std::string_view cards);
    static void AddControlHandCards(std::string_view cards);
};
