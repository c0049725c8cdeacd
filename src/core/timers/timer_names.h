/*
 * Holds keys for the timers of TimerMgr, as compile-time views of string literals. A lookup by key
 * needs the whole text, while the prefix methods also reach longer keys that begin with it. Both
 * compare from the first letter and mind upper and lower case.
 */
#pragma once

#include <string_view>

namespace TimerName {

// The page system.
inline constexpr std::string_view kButtonBlock = "landTargetMove";  ///< followed by the button
inline constexpr std::string_view kDelayHideTips = "DelayHideTips";

// A round.
inline constexpr std::string_view kLicenseTime = "LicenseTime";
// No other key here begins with this text: BombLicenseTime and BombProcessTime part from it after
// "Bomb".
inline constexpr std::string_view kBombTime = "BombTime";
inline constexpr std::string_view kAddHandCard = "addHandCard";
inline constexpr std::string_view kResultHandTime = "resultHandTime";
inline constexpr std::string_view kCardAllAni = "cardAllAni";
inline constexpr std::string_view kBombLicenseTime = "BombLicenseTime";
inline constexpr std::string_view kCardTypeReward = "cardTypeReward";
inline constexpr std::string_view kBoundsTime = "boundsTime";
// A call with this as the prefix covers the bare key and the numbered ones; a lookup by key takes
// only the exact text, so "BombProcessTime" does not find "BombProcessTime2".
inline constexpr std::string_view kBombProcessTime = "BombProcessTime";  ///< alone, or followed by a number
inline constexpr std::string_view kBoundsBombTime = "boundsBombTime";

// The red rain and the results.
inline constexpr std::string_view kRedResultAni = "redResultAni";
inline constexpr std::string_view kRedRainEnd = "redRainEnd";
// The three star keys differ in their digit, so their timers can be added in one frame without
// overwriting each other.
inline constexpr std::string_view kStar1Ani = "star1Ani";
inline constexpr std::string_view kStar2Ani = "star2Ani";
inline constexpr std::string_view kStar3Ani = "star3Ani";
inline constexpr std::string_view kResultCheers = "resultCheers";
inline constexpr std::string_view kResultFail = "resultFail";
inline constexpr std::string_view kPigRun = "pigRun";

// The map.
inline constexpr std::string_view kLandTargetMove = "landTargetMove";
inline constexpr std::string_view kArrowDelayTime = "arrowDelayTime";
inline constexpr std::string_view kGiftTime = "giftTime";
inline constexpr std::string_view kGreetAgain = "greetAgain";

// Features.
inline constexpr std::string_view kLuckRollCom = "luckRollCom";
inline constexpr std::string_view kLuckRollSelf = "luckRollSelf";
inline constexpr std::string_view kTipsGuideTime = "tipsGuideTime";
inline constexpr std::string_view kUpdateStarReward = "updateStarReward";
inline constexpr std::string_view kUpdateTask = "updateTask";
inline constexpr std::string_view kBoxTime = "BoxTime";
inline constexpr std::string_view kEndBoxGame = "endBoxGame";

}  // namespace TimerName
