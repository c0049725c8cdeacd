/*
 * Turns an AudioType into text for log lines, with its number as the index into a table of names.
 */
#include "core/sound/audio_type.h"

#include <iterator>

std::string ToString(AudioType type) {
    // The position is the id, so the order must follow the enum: SFlipCard is 10 and stands at
    // index 10.
    static constexpr const char* kNames[] = {
        "None",         "BgMain",       "SGullsCall",    "SOpenW",       "SClickBtn",     "SOpenShop",   "STranScence",
        "SOutCard",     "SFlipForward", "SDelCard",      "SFlipCard",    "SPassCard",     "SFallBack",   "SWildJump",
        "SUseWild",     "SApearFive",   "SUseFive",      "SLinkReward",  "SReportCard",   "SResultMain", "SOneStar",
        "STwoStar",     "SThreeStar",   "SAddGold",      "SCheers",      "SRollStart",    "SRollLoop",   "SRollAct",
        "SRollBlink",   "SRollReward",  "SRollMix",      "SResultFail",  "BGRenRain",     "SGasGetTime", "BGGasBomb",
        "SRedRainGold", "STimeEnd",     "SRedRainStart", "SBonusAppear", "SRedRainClick", "SNOutCard"};
    // Ids also come from table rows by a cast, so one outside 0 to 40 is possible: 41 gives "41".
    const int id = static_cast<int>(type);
    return id >= 0 && id < std::ssize(kNames) ? kNames[id] : std::to_string(id);
}
