#pragma once

#include <string>

#include "data/named_fields.h"
#include "data/tables/numbered_columns.h"

// The rows that describe the islands. Unless it says otherwise, a row's `id` is the island.

struct HeldraGameLevelData {
    static constexpr int kMaxBoxes = 6;

    int id = 0;
    int totalLevel = 0;
    int totalBox = 0;
    std::string boxInfo;  ///< The levels that carry a box; a box's id is its place here, from 1.
    std::string bossLevel;
    std::string landName;
    std::string gameSceneImg;  ///< The picture behind the desk.
    std::string landImg;
    std::string isLandBottomImg;
    std::string isLandImg;
    int costStar = 0;
    int showRoll = 0;                ///< The lucky wheel is offered on reaching this level.
    NumberedColumns<kMaxBoxes> box;  ///< What each box holds.
    std::string ranBoxReward;

    NAMED_FIELDS(HeldraGameLevelData, id, totalLevel, totalBox, boxInfo, bossLevel, landName, gameSceneImg, landImg,
                 isLandBottomImg, isLandImg, costStar, showRoll, box, ranBoxReward);
};

/// The level markers on an island's main path.
struct HeldraLevelPosConfig {
    int id = 0;
    std::string levelPos;
    std::string realLevelId;

    NAMED_FIELDS(HeldraLevelPosConfig, id, levelPos, realLevelId);
};

/// The boxes on an island's main path.
struct HeldraBoxPosConfig {
    int id = 0;
    std::string boxPos;
    std::string moveBoxPos;
    std::string boxId;

    NAMED_FIELDS(HeldraBoxPosConfig, id, boxPos, moveBoxPos, boxId);
};

/// A run of levels on a page of its own; `id` is the branch.
struct HeldraBranchLevelConfig {
    int id = 0;
    int mapId = 0;
    std::string allLevels;
    std::string levelPos;
    std::string boxId;
    std::string boxPos;
    std::string moveBoxPos;
    int levelNum = 0;
    std::string showLevel;
    std::string jump;

    NAMED_FIELDS(HeldraBranchLevelConfig, id, mapId, allLevels, levelPos, boxId, boxPos, moveBoxPos, levelNum,
                 showLevel, jump);
};

/// The free and the paid wheel: segments of item, count and percent.
struct HeldraLuckyRollConfig {
    int id = 0;
    std::string rollData;
    std::string costRollData;

    NAMED_FIELDS(HeldraLuckyRollConfig, id, rollData, costRollData);
};
