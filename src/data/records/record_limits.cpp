/*
 * Brings a record that was read from outside into range in two passes. `ClampByType` walks every
 * field and applies the rules that follow from its type alone. The `ClampToLimits` overloads then
 * apply the rules of single fields, which can leave out the lower bound where zero is allowed,
 * because the first pass has removed negatives.
 */
#include "data/records/record_limits.h"

#include <algorithm>
#include <cmath>

#include "data/records/field_kinds.h"
#include "data/util/island_levels.h"
#include "engine/core/strings.h"

namespace {

constexpr std::int64_t kEndOfYear9999 = 253402300799;
constexpr int kLastTimeRewardStatus = 2;
constexpr int kSignDays = 7;

/// No number in a record is ever negative, every 64-bit one is a time stamp, and every text is UTF-8.
template <class T>
void ClampByType(T& field) {
    if constexpr (OptionalField<T>) {
        if (field) ClampByType(*field);
    } else if constexpr (ListField<T>) {
        for (auto& element : field) ClampByType(element);
    } else if constexpr (HasNamedFields<T>) {
        ForEachField(field, [](std::string_view, auto& member) { ClampByType(member); });
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Leaves only what the encoder writes. By default nlohmann throws when it dumps a string
        // that is not valid UTF-8.
        field = engine::EncodeUtf8(engine::DecodeUtf8(field));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        field = std::clamp<T>(field, 0, kEndOfYear9999);
    } else if constexpr (!std::is_same_v<T, bool>) {
        // Also turns a float's NaN or infinity into 0. Flags match no branch and stay as they are.
        if (!std::isfinite(field) || field < 0) field = 0;
    }
}

// Removes entries instead of moving their ids into range, which could give two entries the same
// id.
void ClampMaps(std::vector<HeldraPlayerMapData>& maps) {
    std::erase_if(maps, [](const HeldraPlayerMapData& map) { return !IsIsland(map.MapId); });
    for (HeldraPlayerMapData& map : maps) {
        std::erase_if(map.LevelDatas,
                      [](const auto& level) { return level.LevelId < 1 || level.LevelId > kLastLevel; });
        for (auto& level : map.LevelDatas) level.StarNum = std::min(level.StarNum, level.kMaxStars);
    }
}

}  // namespace

void ClampToLimits(HeldraPlayerData& player) {
    ClampByType(player);
    // Levels count from 1, so a record without this field, read as 0, starts at level 1.
    player.PlayerLevelId = std::clamp(player.PlayerLevelId, 1, kLastLevel);
    player.PlayerTimeRewardStatus = std::min(player.PlayerTimeRewardStatus, kLastTimeRewardStatus);
}

void ClampToLimits(HeldraPlayerGameData& game) {
    ClampByType(game);
    ClampMaps(game.MapDatas);
    // An absent feature stays absent here; only one that is present is corrected.
    if (auto& sign = game.SevenSignData) {
        sign->SignDayId = std::clamp(sign->SignDayId, 1, kSignDays);
        // Reward indexes count from 1, so a 0 becomes the first reward.
        for (HeldraSignDayInfo& day : sign->SignDayInfos) day.RewardIndex = std::max(day.RewardIndex, 1);
    }
    if (auto& king = game.KingPKData) {
        king->DayId = std::max(king->DayId, 1);
        king->RoomId = std::max(king->RoomId, 1);
    }
}
