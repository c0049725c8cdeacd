#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Random;
}
struct HeldraKingDataConfig;
struct HeldraKingGuestConfig;

/// The rules of the PK mode. A round is decided by the day's odds, whatever the bet; the card is then drawn to match.
namespace pk {

/// What the next card is guessed to be.
enum class Bet {
    none,
    blackPeach,  ///< Spades.
    redPeach,    ///< Hearts.
    grass,       ///< Clubs.
    piece,       ///< Diamonds.
    black,
    red,
    character,  ///< A court card.
    number,
    big,
    tie,
    small,
};

/// The ranks that beat `rank`, ascending. The Ace is above the King and below the 2.
std::vector<int> GetBigList(int rank);
/// What a won stake is multiplied by. `odds` is the row of the shown card's rank.
float Payout(Bet bet, const HeldraKingGuestConfig& odds);

/// The percentage of rounds that are won, once payouts that sum to `winMul` have been won today.
float WinPercent(const HeldraKingDataConfig& day, float winMul);
bool RollWin(engine::Random& random, float percent);

/// `startCard` is a list of faces, or "null" for any.
int DrawFirstCard(engine::Random& random, std::string_view startCard);
/// A face that wins or loses the bet against the shown rank.
int DrawNextCard(engine::Random& random, Bet bet, int shownRank, bool isWin);

/// The multipliers on offer. `lateList` is a number of rounds and, after a '|', the list that holds from then on.
std::vector<int> Multipliers(const HeldraKingDataConfig& day, std::string_view lateList, int roundsPlayed);

// These four saturate.
int Stake(int base, int multiplier);
int Pot(int stake, float payout);
int Jackpot(int lostGold, int percent);
/// Drops the fraction.
int ToGold(float amount);

}  // namespace pk
