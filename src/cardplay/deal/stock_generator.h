#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"

// A stock card gets its face when it is turned, in one of three classes that look at the uncovered desk cards.
// `open` holds their ranks, in the desk's order.

/// Class s1: the ranks next to the two ends of the longest run. Some may repeat.
std::vector<int> RanksBesideLongestRun(std::span<const int> open);
int DrawRunOpener(std::span<const int> open, engine::Random& random);
/// Class s2: a face that opens some other play, or one of class s1 when there is none.
int DrawOtherOpener(std::span<const int> open, engine::Random& random);
/// Class s3: a face that opens no play, or one of class s2 when there is none.
int DrawBlank(std::span<const int> open, engine::Random& random);

/// Moves `amount` percent from s3 to each of the others. The step that uses s3 up gives them nothing.
void DriftWeights(int& s1, int& s2, int& s3, int amount);
/// For the developer's panel.
std::string WeightsText(int s1, int s2, int s3);
