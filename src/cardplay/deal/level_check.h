#pragma once

#include <optional>
#include <string>

/// Why the level's rows cannot be built, naming the table and the row; nothing when they can.
/// It changes nothing and draws no random number.
std::optional<std::string> FindLevelFault(int mapId, int levelId);
