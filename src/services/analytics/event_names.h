/*
 * Holds the texts used as analytics event names and parameter keys; nothing here formats or sends
 * them. Being inline constexpr, each constant is one object shared by all the files that include
 * the header. They are char arrays, so they decay to const char*, the key type that Param in
 * event_text.h takes. A text with a placeholder or a trailing underscore is only a pattern, which
 * the sender has to complete first. Identifier and text often use different words, so look for the
 * text when matching code to a report.
 */
#pragma once

/// The names of the game's analytics events. "{0}" stands for a number, and one follows a name that ends with "_".
namespace OrloFramework::EventNames {

// Purchases.
inline constexpr char EventIAPFirst[] = "first_iap";
inline constexpr char EventIAPImp[] = "iap_imp";
inline constexpr char EventIAPClose[] = "iap_close";
inline constexpr char EventIAPClick[] = "iap_clk";
// The outcome is part of the name, so the two results are counted as two events and not as one
// event with a parameter.
inline constexpr char EventIAPReturnTrue[] = "iap_ret_true";
inline constexpr char EventIAPReturnFalse[] = "iap_ret_false";

// Ads.
inline constexpr char EventBadsClick[] = "bads_clk";
// The iads_ and rads_ groups run in parallel with the same endings: load, loaded, failed, imp, clk
// and close. The rads_ group adds rewarded.
inline constexpr char EventIadsLoad[] = "iads_load";
inline constexpr char EventIadsLoaded[] = "iads_loaded";
inline constexpr char EventIadsFailed[] = "iads_failed";
inline constexpr char EventIadsImp[] = "iads_imp";
inline constexpr char EventIadsClick[] = "iads_clk";
inline constexpr char EventIadsClose[] = "iads_close";
inline constexpr char EventRadsLoad[] = "rads_load";
inline constexpr char EventRadsLoaded[] = "rads_loaded";
inline constexpr char EventRadsFailed[] = "rads_failed";
inline constexpr char EventRadsImp[] = "rads_imp";
inline constexpr char EventRadsRewarded[] = "rads_rewarded";
inline constexpr char EventRadsClick[] = "rads_clk";
inline constexpr char EventRadsClose[] = "rads_close";
// Starts with "first_", so a search for the prefix "rads_" does not find it.
inline constexpr char EventRadsFirstRewarded[] = "first_rads_rewarded";
inline constexpr char EventTchAdRev001Impression[] = "tch_ad_rev_roas_001";

// Parameter names.
inline constexpr char ParamDuration[] = "duration";
// A key that goes with a value, not an event: Param(ParamErrorCode, 3) gives the pair "error_code"
// and "3", because Param turns numbers into text.
inline constexpr char ParamErrorCode[] = "error_code";

// Level.
inline constexpr char EventLevelStart[] = "level_start";
inline constexpr char EventLevelEnd[] = "level_end";
inline constexpr char EventLevelEndDe[] = "level_end_detail";
// The number is appended: 12 gives "level_end_success_12", so each number makes an event name of
// its own.
inline constexpr char EventLevelIdSucessEnd[] = "level_end_success_";

// Level buttons.
inline constexpr char EventLevelClick[] = "lev_button_clk";
inline constexpr char EventPlayClick[] = "play_clk";
// The identifiers say AddFive and FailBack where the texts say add_card and undo. The status
// events further down pair up in the same way, with "level_addcard" and "level_undo".
inline constexpr char EventAddFiveClick[] = "add_card_clk";
inline constexpr char EventFailBackClick[] = "undo_clk";
inline constexpr char EventWildClick[] = "wild_clk";
inline constexpr char EventNextClick[] = "next_clk";
inline constexpr char EventReplayClick[] = "replay_clk";
inline constexpr char EventCloseStartClick[] = "start_close_click";
inline constexpr char EventCloseResultClick[] = "result_close_click";
inline constexpr char EventOhNoNextClick[] = "ohno_tomap_clk";
inline constexpr char EventOhNoReplayClick[] = "ohno_replay_clk";
inline constexpr char EventOhNoCloseStartClick[] = "ohno_close_click";
inline constexpr char EventQuitQuitClick[] = "quit_click";
// Differs from EventPlayClick only in its ending, "play_click" against "play_clk". Making them
// alike would merge two separate counts.
inline constexpr char EventQuitPlayClick[] = "play_click";
inline constexpr char EventAppearBoxBomb[] = "box_card_";

// Main screen and settings.
inline constexpr char EventMainSettingClick[] = "main_setting_clk";
inline constexpr char EventMainCoinClick[] = "main_coin_clk";
inline constexpr char EventMainHeadClick[] = "main_name_clk";
inline constexpr char EventMainVNClick[] = "main_vn_clk";
inline constexpr char EventMainMapClick[] = "main_map_clk";
// Easily confused with its neighbours: this one is "daily_bonus_clk", EventMainDailyTaskClick is
// "daily_quest_clk" and EventMainSignClick is "today_clk".
inline constexpr char EventMainTaskClick[] = "daily_bonus_clk";
inline constexpr char EventMainLuckWheelClick[] = "luckywheel_clk";
inline constexpr char EventMainSignClick[] = "today_clk";
inline constexpr char EventMainDailyTaskClick[] = "daily_quest_clk";
inline constexpr char EventMainPiggyClick[] = "piggy_clk";
// The capital is part of the text, as in "starReward_clk" and "watchAD_clk"; a lower-case spelling
// would be a different name.
inline constexpr char EventMainPiggyHelpClick[] = "piggyHelp_clk";
inline constexpr char EventMainStarRewardClick[] = "starReward_clk";
inline constexpr char EventIslandClick[] = "island_clk";
inline constexpr char EventSoundClick[] = "sound_clk";
inline constexpr char EventMusicClick[] = "music_clk";
inline constexpr char EventSettingExitClick[] = "setting_exit_game";
inline constexpr char EventGameOverClick[] = "game_over_clk";
inline constexpr char EventRollSpinClick[] = "spin_clk";
inline constexpr char EventTaskCollectClick[] = "collect_clk";

// In the level.
inline constexpr char EventWildStatus[] = "level_wild";
inline constexpr char EventFailBackStatus[] = "level_undo";
inline constexpr char EventAddFiceStatus[] = "level_addcard";
// The number sits in the middle, so it has to replace the placeholder: 2 gives
// "comb_task_2_success".
inline constexpr char EventTaskNumSucess[] = "comb_task_{0}_success";
inline constexpr char EventTaskNumFail[] = "comb_task_{0}_fail";
inline constexpr char EventRedRainStart[] = "red_rain_start";
inline constexpr char EventRedRainEnd[] = "red_rain_end";
// Although the number comes last, this is a placeholder and not a trailing underscore. It must be
// formatted in, 7 giving "card_click_7"; appending would leave the braces in the name.
inline constexpr char EventCardClickLevelOne[] = "card_click_{0}";

// Level-end parameter names.
inline constexpr char EventResultHandCardCount[] = "hand_card_cout";
inline constexpr char EventResultScore[] = "result_score";
inline constexpr char EventResultScoreDes[] = "result_score_des";

// Loading, background and screen.
inline constexpr char EventLoadingStart[] = "loading_start";
inline constexpr char EventLoadingEnd[] = "loading_end";
inline constexpr char EventLoadingProcess[] = "loading_process";
inline constexpr char EventEnterBackGround[] = "enter_back";
inline constexpr char EventEnterForwardGround[] = "enter_forward";
inline constexpr char EventScreenNoAdapt[] = "screen_noadapt";
inline constexpr char EventScreenAdapt[] = "screen_adapt";

// Tutorial.
inline constexpr char EventGuideOne[] = "tutorial_{0}_begin";
// The number word in the identifier is not the value for the placeholder. EventGuideThree filled
// with 5 gives "tutorial_5_wild".
inline constexpr char EventGuideTwo[] = "tutorial_{0}_fan";
inline constexpr char EventGuideThree[] = "tutorial_{0}_wild";
inline constexpr char EventGuideFour[] = "tutorial_{0}_undo";
inline constexpr char EventGuideFive[] = "tutorial_{0}_row";
inline constexpr char EventGuideSix[] = "tutorial_{0}_shop";
inline constexpr char EventGuideSeven[] = "tutorial_{0}_box";
inline constexpr char EventGuideEight[] = "tutorial_{0}_wheel";
inline constexpr char EventGuideNine[] = "tutorial_{0}_unlockwheel";

// Ad offers.
inline constexpr char EventClaimClick[] = "claim_clk";
inline constexpr char EventWatchClick[] = "watchAD_clk";
inline constexpr char EventWatchBoxClick[] = "watchboxad_clk";
inline constexpr char EventQuestClick[] = "quest_allclear_clk";

}  // namespace OrloFramework::EventNames
