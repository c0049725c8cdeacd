#pragma once

#include <string_view>

#include "map/pk/pk_rules.h"

namespace pk {

/// A bet's button on the PK page, below "BackGround/BottomArea".
struct BetButton {
    Bet kind;
    /// The letter by which a day's row opens it.
    std::string_view group;
    std::string_view path;
    /// The text of a payout that depends on the card shown; the others are part of the button.
    std::string_view odds = {};
};

inline constexpr BetButton kBetButtons[] = {
    {Bet::blackPeach, "A", "Apart/blackBtn"},
    {Bet::redPeach, "A", "Apart/redPeachSpBtn"},
    {Bet::grass, "A", "Apart/grassBtn"},
    {Bet::piece, "A", "Apart/pieceBtn"},
    {Bet::black, "B", "Bpart/bBlackBtn"},
    {Bet::red, "B", "Bpart/bRedBtn"},
    {Bet::character, "C", "Cpart/leftpart/lyellowBtn"},
    {Bet::number, "C", "Cpart/rightpart/ryellowBtn"},
    {Bet::big, "D", "Dpart/bigpart/bigBtn", "Dpart/bigpart/bigTxt"},
    {Bet::tie, "D", "Dpart/tiepart/tieBtn", "Dpart/tiepart/tieTxt"},
    {Bet::small, "D", "Dpart/lowpart/lowBtn", "Dpart/lowpart/lowTxt"},
};

}  // namespace pk
