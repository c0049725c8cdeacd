#pragma once

#include <functional>
#include <string_view>

class Change;
struct GameResultData;

/// Counts a play of the level and names the changes of its end. The names of earlier ends are forgotten, since an end
/// is paid only on its own pages, before another level starts.
std::string StartLevelEnd(int level);

/// Records a win as it is decided, in one change named by the result: the level's stars, the next level, the tasks
/// that it counts for and its Level Bonus. Made once, however often it is asked. Gives whether it is recorded.
bool RecordWin(const GameResultData& result, int levelBonus);

/// The part paid into the piggy bank, by whichever page pays it.
inline constexpr std::string_view kPiggyPart = "piggy bank";

/// Pays a part of the level's end that comes after the win (the red rain, the piggy bank, the item reward) in a change
/// named by the result and the part, unless that part was paid or the win was not recorded. Gives whether it paid now.
bool PayOnce(const GameResultData& result, std::string_view part, const std::function<void(const Change&)>& pay);
