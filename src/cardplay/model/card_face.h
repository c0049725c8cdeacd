#pragma once

#include <cstdlib>

// A face is one number, suit * 100 + rank: 212 is the Queen of hearts, and 0 means no face yet.

inline constexpr int kSuitCount = 4;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;

constexpr int FaceOf(int suit, int rank) {
    return suit * 100 + rank;
}
constexpr int SuitOf(int face) {
    return face / 100;
}
constexpr int RankOf(int face) {
    return face % 100;
}

/// The Ace of spades, which a card gets when its source of faces has run dry.
inline constexpr int kFallbackFace = FaceOf(1, kAce);

/// Ranks form a ring: the Ace follows the King.
constexpr int RankAbove(int rank) {
    return rank == kKing ? kAce : rank + 1;
}
constexpr int RankBelow(int rank) {
    return rank == kAce ? kKing : rank - 1;
}

/// Whether one face can be played on the other. Suits never matter.
inline bool AreNeighbours(int face, int other) {
    const int distance = std::abs(RankOf(face) - RankOf(other));
    return distance == 1 || distance == kKing - kAce;
}
