#pragma once

/// The kind of a level. Analytics reports it by name and by number.
enum class GameLevelType { none = 0, main = 1, main_boss = 2, side = 3, side_boss = 4 };
