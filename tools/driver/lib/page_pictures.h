#pragma once

#include <span>
#include <string>

#include "engine/core/geometry.h"

/// The windows whose shapes the island's pages are recorded in: the design's, a wide phone's and a tablet's.
inline constexpr engine::Vec2 kRecordedWindows[] = {{1920, 1080}, {2400, 1080}, {1024, 768}};

/// The list of the pages that the island's buttons open, each with the pictures that it draws at rest and the island
/// does not, then those that it draws only as it opens, at its size at rest, for a late player on a fixed clock, in a
/// window of each size: what `engine::ForeseeListedPages` reads. Within a window's, the pages whose files are smallest
/// come first, so that the most are ready soonest.
std::string RecordIslandPages(std::span<const engine::Vec2> windows = kRecordedWindows);
