#pragma once

#include <array>

/// The levels of an island. Saves depend on this numbering, so it is fixed here and the tables have to agree with it.
struct LevelRange {
    int first = 1;
    int last = 1;

    constexpr int Count() const { return last - first + 1; }
    constexpr bool Holds(int level) const { return first <= level && level <= last; }
};

inline constexpr std::array<LevelRange, 9> kIslandLevels = {
    {{1, 15}, {16, 47}, {48, 83}, {84, 117}, {118, 153}, {154, 184}, {185, 226}, {227, 265}, {266, 300}}};
inline constexpr int kIslandCount = kIslandLevels.size();
inline constexpr int kLastLevel = kIslandLevels.back().last;

constexpr bool IsIsland(int mapId) {
    return 1 <= mapId && mapId <= kIslandCount;
}

/// Level 1 alone for an island that does not exist.
constexpr LevelRange LevelsOfIsland(int mapId) {
    return IsIsland(mapId) ? kIslandLevels[mapId - 1] : LevelRange{};
}

/// Island 1 for a level that does not exist.
constexpr int IslandOfLevel(int levelId) {
    for (int mapId = 1; mapId <= kIslandCount; ++mapId) {
        if (LevelsOfIsland(mapId).Holds(levelId)) return mapId;
    }
    return 1;
}
