#pragma once

#include <string>
#include <string_view>

class Card;
struct HeldraGuideConfig;
enum class RedPointType;
enum class RewardFromType;

/// The name of an event, and the values that it carries.
template <class... Values>
struct EventKey {
    std::string_view name;
};

namespace Event {

// Start-up.
inline constexpr EventKey<> LOADINGCOMPLETED{"LOADINGCOMPLETED"};
inline constexpr EventKey<> LOADSCENETIMEOUT{"LOADSCENETIMEOUT"};
inline constexpr EventKey<float> UPDATELOADINGPROCESS{"UPDATELOADINGPROCESS"};  ///< percent to add

// The cloud sign-in and the cloud copy.
inline constexpr EventKey<const std::string&> NIMBUAUTHEFFECT{"NIMBUAUTHEFFECT"};  ///< user id
inline constexpr EventKey<> NIMBUAUTHFAIL{"NIMBUAUTHFAIL"};
inline constexpr EventKey<> NIMBUAUTHSUCESS{"NIMBUAUTHSUCESS"};
inline constexpr EventKey<> UPTONIMBUMAPINFO{"UPTONIMBUMAPINFO"};
inline constexpr EventKey<> UPTONIMBUPLAYERINFO{"UPTONIMBUPLAYERINFO"};

// A round.
inline constexpr EventKey<int> ADDBOMBTIME{"ADDBOMBTIME"};  ///< seconds
inline constexpr EventKey<> ADDCARDTOHANDAREA{"ADDCARDTOHANDAREA"};
inline constexpr EventKey<float> ADDGAMESCORE{"ADDGAMESCORE"};
inline constexpr EventKey<int> ADDGAMESTARNUM{"ADDGAMESTARNUM"};  ///< +1 or -1
inline constexpr EventKey<int> ADDGOLD{"ADDGOLD"};
inline constexpr EventKey<> ADDINTERCARDTOHANDAREA{"ADDINTERCARDTOHANDAREA"};
inline constexpr EventKey<Card&> CARDAREALINK{"CARDAREALINK"};
inline constexpr EventKey<> CLEARHANDCARDPRO{"CLEARHANDCARDPRO"};
inline constexpr EventKey<> ENTERBOMBTIME{"ENTERBOMBTIME"};
inline constexpr EventKey<> ENTERGASPROCESS{"ENTERGASPROCESS"};
inline constexpr EventKey<const std::string&> EXITGAMEVIEW{"EXITGAMEVIEW"};  ///< "endgame" or "quit"
inline constexpr EventKey<> FALLBACKCLICK{"FALLBACKCLICK"};
inline constexpr EventKey<> HANDCARDAREACLICK{"HANDCARDAREACLICK"};
inline constexpr EventKey<const std::string&> SHOWHANDCONTRU{"SHOWHANDCONTRU"};
inline constexpr EventKey<const std::string&> SHOWRANDCONTRU{"SHOWRANDCONTRU"};

// The red rain.
inline constexpr EventKey<Card&> ADDREDHANDPOS{"ADDREDHANDPOS"};
inline constexpr EventKey<Card&> UPDATEREDHANDPOS{"UPDATEREDHANDPOS"};

// The island page.
inline constexpr EventKey<> CHANGEMAP{"CHANGEMAP"};
inline constexpr EventKey<> CLOSEFIRSTGIFT{"CLOSEFIRSTGIFT"};
inline constexpr EventKey<const HeldraGuideConfig*> CLOSEGUIDETIPS{"CLOSEGUIDETIPS"};
inline constexpr EventKey<> CLOSEPIGGYBANK{"CLOSEPIGGYBANK"};
inline constexpr EventKey<int> OPENBOXID{"OPENBOXID"};
inline constexpr EventKey<bool> SHOWISLANDNOCLICK{"SHOWISLANDNOCLICK"};
inline constexpr EventKey<bool> SHOWLUCKROLL{"SHOWLUCKROLL"};
inline constexpr EventKey<int> UPDATEBOXSTATUS{"UPDATEBOXSTATUS"};  ///< box id
inline constexpr EventKey<> UPDATECOSTADREDPOINT{"UPDATECOSTADREDPOINT"};
inline constexpr EventKey<> UPDATEUSERNAME{"UPDATEUSERNAME"};

// Rewards and features.
inline constexpr EventKey<> CHANGEFRONTGROUND{"CHANGEFRONTGROUND"};
inline constexpr EventKey<Card&> CLICKBOXCARD{"CLICKBOXCARD"};
inline constexpr EventKey<RewardFromType> CLOSEGETREWARD{"CLOSEGETREWARD"};
inline constexpr EventKey<RedPointType> DELREDPOINT{"DELREDPOINT"};
inline constexpr EventKey<> ENDBOXGAME{"ENDBOXGAME"};
inline constexpr EventKey<RedPointType, int> UPDATEREDPOINT{"UPDATEREDPOINT"};  ///< count
inline constexpr EventKey<> UPDATETASKLIST{"UPDATETASKLIST"};

}  // namespace Event
