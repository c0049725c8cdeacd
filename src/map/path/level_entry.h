#pragma once

#include <optional>

class GameStartView;

// Getting from the map into a level of the selected island.

/// Null, and nothing opens, while the level is locked.
GameStartView* ShowStartPage(int levelId);
/// The same, and notes that the arrow stands at this level.
void EnterLevel(int levelId);

/// The level after the one just won, but no further than the island's last.
int LevelAfterWin();
/// The box of the level just won, while it is still closed.
std::optional<int> ClosedBoxOfWin();
