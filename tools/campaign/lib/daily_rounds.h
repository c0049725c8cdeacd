#pragma once

#include "driver/lib/island_walker.h"

/// Collects by taps all that the island gives for nothing: sign-in, free coins, tasks, star rewards and the spins that
/// tickets pay for. It watches no ad. It begins wherever the walker can, and ends on the island.
void CollectRewards(Driver& game, IslandWalker& walker);
