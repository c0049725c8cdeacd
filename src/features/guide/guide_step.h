#pragma once

/// The tutorial's steps. Each value is the id of a row of the guide table, and is stored in the player's record.
enum class GuideStep {
    stepDefault = 0,  ///< None.
    stepOne,
    stepTwo,
    stepThree,
    stepFour,
    stepFive,
    stepSix,
    stepSeven,
    stepEight,
    stepNine,
    stepTen,
    stepEleven,
    stepTwelve,
    stepThirTeen,
    stepFourTeen,
    stepFiveTeen,
    stepSixTeen,
    stepSevenTeen,
    stepEighTeen,
    stepNineTeen,
    stepTwenty,
    stepTwentyOne,
    stepTwentyTwo,
    stepTwentyThree,
    stepTwentyFour,
    stepTwentyFive,
    stepTwentySix,
    stepTwentySeven,
    stepTwentyEight,
    stepTwentyNine,

    // The steps that the code treats on their own, by what they teach.
    PlayCard = stepOne,
    DrawCard = stepTwo,
    WildCard = stepThree,
    Undo = stepFour,
    RedRainHand = stepFive,
    Shop = stepSix,
    WheelLocked = stepNine,
    Tasks = stepEleven,
    LinkBar = stepTwelve,
    PokerHand = stepThirTeen,
    SignIn = stepFourTeen,
    Wheel = stepFiveTeen,
    IslandGift = stepSevenTeen,  ///< Of island 2. The end of any island's gift is reported under this row.
    StarRewards = stepEighTeen,
    RedRain = stepTwenty,
    PiggyBank = stepTwentyOne,
};

/// A guide row's `guideType`: how its step is shown.
enum class GuideType {
    Tip = 1,
    Spotlight = 2,
    ItemPanel = 3,
    FunctionPanel = 4,
    SignInPanel = 5,
    BonusTimePanel = 6,
    SignInPage = 7,
    WheelPage = 8,
    IslandPanel = 9,
    IslandGift = 10,
    StarRewardPage = 11,
    PiggyBankPage = 12,
    PropPanel = 13,
};

// The page data of a feature's page. One that a step has opened tells the island page when it closes.
inline constexpr bool kFromGuide = true;
inline constexpr bool kNotFromGuide = false;
