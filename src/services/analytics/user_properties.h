#pragma once

#include <string_view>

/// The names for Analytics::SetUserProperty. Reports are keyed on them as they stand, trailing blanks included.
namespace OrloFramework::UserProperty {

inline constexpr std::string_view kDeviceId = "device_id";  ///< Holds the public id, never the device id itself.
inline constexpr std::string_view kLevel = "b_level";
inline constexpr std::string_view kLevelsPlayed = "b_play";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kNonIapCoin = "noniap_coin ";
inline constexpr std::string_view kIapCoin = "iap_coin ";
inline constexpr std::string_view kIsIapUser = "is_iap_user";
inline constexpr std::string_view kWild = "wild";
inline constexpr std::string_view kUndo = "undo";
inline constexpr std::string_view kAddCard = "addcard";  ///< The +5 items, when their count changes.
inline constexpr std::string_view kAddFive = "addfive";  ///< The same count, when a level starts.

}  // namespace OrloFramework::UserProperty
