#pragma once

#include <optional>

namespace engine {
class Object;
}
class GameStartView;

// Getting from the map into a level of the selected island.

/// Null, and nothing opens, while the level is locked.
GameStartView* ShowStartPage(int levelId);
/// The same, and notes that the arrow stands at this level.
void EnterLevel(int levelId);
/// A moment later, if `page` is still there.
void EnterLevelSoon(const engine::Object& page, int levelId);

/// The furthest level that the player has reached.
int PlayerLevel();
/// The level after the one just won, but no further than the island's last.
int LevelAfterWin();
/// The box of the level just won, while it is still closed.
std::optional<int> ClosedBoxOfWin();
