#pragma once

/// The 24 kinds of table, in load order: the row type, then the names of `TableMgr`'s list getter, id getter, list
/// search and row reader for it.
#define FOR_EACH_TABLE_KIND(PER_ISLAND, SINGLE)                                                                      \
    PER_ISLAND(HeldraMapData, GetMapDataList, GetMapDataByID, GetMapDataFromList, ReadMapDataByRowIndex)             \
    PER_ISLAND(HeldraGameConfig, GetGameConfigList, GetGameConfigByID, GetGameConfigFromList,                        \
               ReadGameConfigByRowIndex)                                                                             \
    PER_ISLAND(HeldraCardLibConfig, GetCardLibList, GetCardLibByID, GetCardLibFromList, ReadCardLibIndex)            \
    PER_ISLAND(HeldraHandCardData, GetHandCardDataList, GetHandCardDataByID, GetHandCardDataFromList,                \
               ReadHandCardDataByRowIndex)                                                                           \
    PER_ISLAND(HeldraRedRainConfig, GetRedRainConfigList, GetRedRainConfigByID, GetRedRaniConfigFromList,            \
               ReadRedRainConfigByRowIndex)                                                                          \
    PER_ISLAND(HeldraGasBombConfig, GetGasBombConfigList, GetGasBombConfigByID, GetGasBombConfigFromList,            \
               ReadGasBombConfigByRowIndex)                                                                          \
    SINGLE(HeldraGameLevelData, GetLevelDataList, GetLevelDataByID, GetLevelDataFromList, ReadLevelDataByRowIndex)   \
    SINGLE(HeldraPropItemConfig, GetPropItemList, GetPropItemByID, GetPropItemFromList, ReadPropItemByRowIndex)      \
    SINGLE(HeldraBoxPosConfig, GetBoxPosList, GetBoxPosByID, GetBoxPosFromList, ReadBoxPosByRowIndex)                \
    SINGLE(HeldraLuckyRollConfig, GetLuckyRollList, GetLuckyRollByID, GetLuckyRollFromList, ReadLuckyRollByRowIndex) \
    SINGLE(HeldraBoxRewardPosConfig, GetBoxRewardPosList, GetBoxRewardPosByID, GetBoxRewardPosFromList,              \
           ReadBoxRewardPosIndex)                                                                                    \
    SINGLE(HeldraShopConfig, GetShopList, GetShopByID, GetShopFromList, ReadShopIndex)                               \
    SINGLE(HeldraSoundConfig, GetSoundList, GetSoundByID, GetSoundFromList, ReadSoundIndex)                          \
    SINGLE(HeldraGuideConfig, GetGuideList, GetGuideByID, GetGuideFromList, ReadGuideIndex)                          \
    SINGLE(HeldraLevelPosConfig, GetLevelPosList, GetLevelPosByID, GetLevelPosFromList, ReadLevelPosIndex)           \
    SINGLE(HeldraTaskConfig, GetTaskList, GetTaskByID, GetTaskFromList, ReadTaskIndex)                               \
    SINGLE(HeldraControlLevelConfig, GetControlLevelList, GetControlLevelByID, GetControlLevelFromList,              \
           ReadControlLevelIndex)                                                                                    \
    SINGLE(HeldraSevenSignConfig, GetSevenSignList, GetSevenSignByID, GetSevenSignFromList, ReadSevenSignIndex)      \
    SINGLE(HeldraStarRewardConfig, GetStarRewardList, GetStarRewardByID, GetStarRewardFromList, ReadStarRewardIndex) \
    SINGLE(HeldraConstConfig, GetConstList, GetConstByID, GetConstFromList, ReadConstIndex)                          \
    SINGLE(HeldraBranchLevelConfig, GetBranchLevelList, GetBranchLevelByID, GetBranchLevelFromList,                  \
           ReadBranchLevelIndex)                                                                                     \
    SINGLE(HeldraKingGuestConfig, GetKingGuestList, GetKingGuestByID, GetKingGuestFromList, ReadKingGuestIndex)      \
    SINGLE(HeldraKingDataConfig, GetKingDataList, GetKingDataByID, GetKingDataFromList, ReadKingDataIndex)           \
    SINGLE(HeldraKingRobateConfig, GetKingRobateList, GetKingRobateByID, GetKingRobateFromList, ReadKingRobateIndex)
