#pragma once

#include <string>

/// The row ids of the sound table. Those that begin with B are music.
enum class AudioType {
    None = 0,
    BgMain = 1,
    SGullsCall = 2,
    SOpenW = 3,
    SClickBtn = 4,
    SOpenShop = 5,
    STranScence = 6,
    SOutCard = 7,
    SFlipForward = 8,
    SDelCard = 9,
    SFlipCard = 10,
    SPassCard = 11,
    SFallBack = 12,
    SWildJump = 13,
    SUseWild = 14,
    SApearFive = 15,
    SUseFive = 16,
    SLinkReward = 17,
    SReportCard = 18,
    SResultMain = 19,
    SOneStar = 20,
    STwoStar = 21,
    SThreeStar = 22,
    SAddGold = 23,
    SCheers = 24,
    SRollStart = 25,
    SRollLoop = 26,
    SRollAct = 27,
    SRollBlink = 28,
    SRollReward = 29,
    SRollMix = 30,
    SResultFail = 31,
    BGRenRain = 32,
    SGasGetTime = 33,
    BGGasBomb = 34,
    SRedRainGold = 35,
    STimeEnd = 36,
    SRedRainStart = 37,
    SBonusAppear = 38,
    SRedRainClick = 39,
    SNOutCard = 40,
};

/// The member's name, or the number when there is none.
std::string ToString(AudioType type);
