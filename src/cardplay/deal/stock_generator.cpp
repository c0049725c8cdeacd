#include "cardplay/deal/stock_generator.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "cardplay/deal/random_pick.h"

using engine::Random;

namespace {

using Ranks = std::vector<int>;

/// Cuts two or more sorted ranks into runs. The highest rank is special, and the levels are tuned to that: it joins
/// an open run even across a gap, but starts its own rather than join one that has only just begun.
std::vector<Ranks> SplitIntoRuns(const Ranks& sorted) {
    std::vector<Ranks> runs;
    bool isOpen = false;
    const auto append = [&](int rank) {
        if (!isOpen) runs.emplace_back();
        runs.back().push_back(rank);
    };

    const std::size_t lastPair = sorted.size() - 2;
    for (std::size_t i = 0; i < lastPair; ++i) {
        if (sorted[i] == sorted[i + 1]) continue;
        append(sorted[i]);
        isOpen = sorted[i + 1] == sorted[i] + 1;
    }
    append(sorted[lastPair]);
    if (sorted.back() != sorted[lastPair]) append(sorted.back());
    return runs;
}

/// Lets the run that starts at the Ace go on, downwards, into the one that ends at the King.
void JoinRoundTheCorner(std::vector<Ranks>& runs) {
    std::ranges::sort(runs.back(), std::greater());
    std::ranges::sort(runs.front(), std::greater());
    const Ranks highest = runs.back();
    runs.front().insert(runs.front().end(), highest.begin(), highest.end());
}

Ranks LongestRun(std::span<const int> open) {
    Ranks sorted(open.begin(), open.end());
    if (sorted.size() == 1) return sorted;
    std::ranges::sort(sorted);
    std::vector<Ranks> runs = SplitIntoRuns(sorted);
    if (sorted.back() - sorted.front() == kKing - kAce) JoinRoundTheCorner(runs);
    return std::ranges::max(runs, {}, &Ranks::size);
}

int DrawFace(const Ranks& ranks, Random& random) {
    const int rank = RandomElement(ranks, random);
    return FaceOf(RandomSuit(random), rank);
}

bool Holds(const Ranks& ranks, int rank) {
    return std::ranges::find(ranks, rank) != ranks.end();
}

}  // namespace

Ranks RanksBesideLongestRun(std::span<const int> open) {
    if (open.empty()) return {kAce};
    const Ranks run = LongestRun(open);
    return {RankAbove(run.front()), RankBelow(run.front()), RankAbove(run.back()), RankBelow(run.back())};
}

int DrawRunOpener(std::span<const int> open, Random& random) {
    return DrawFace(RanksBesideLongestRun(open), random);
}

int DrawOtherOpener(std::span<const int> open, Random& random) {
    const Ranks runOpeners = RanksBesideLongestRun(open);
    Ranks others;
    for (int rank : open) {
        for (int neighbour : {RankAbove(rank), RankBelow(rank)}) {
            if (!Holds(runOpeners, neighbour) && !Holds(others, neighbour)) others.push_back(neighbour);
        }
    }
    return DrawFace(others.empty() ? runOpeners : others, random);
}

int DrawBlank(std::span<const int> open, Random& random) {
    Ranks blanks;
    for (int rank = kAce; rank <= kKing; ++rank) {
        if (std::ranges::none_of(open, [&](int other) { return AreNeighbours(rank, other); })) blanks.push_back(rank);
    }
    return blanks.empty() ? DrawOtherOpener(open, random) : DrawFace(blanks, random);
}

void DriftWeights(int& s1, int& s2, int& s3, int amount) {
    s3 = std::max(s3 - 2 * amount, 0);
    if (s3 == 0) return;
    s1 = std::min(s1 + amount, 100);
    s2 = std::min(s2 + amount, 100);
}

std::string WeightsText(int s1, int s2, int s3) {
    return fmt::format("s1 = {},s2 = {},s3 = {}", s1, s2, s3);
}
