#pragma once

#include <string_view>

struct HeldraGasBombConfig;

bool HasGasBomb(const HeldraGasBombConfig* row);
/// The row of the selected level. Throws when it has none.
const HeldraGasBombConfig& BombRules();
/// The desk layer that a roll of 1 to 100 picks from pairs of layer and percent; layer 1 for a roll beyond their sum.
int BombLayer(std::string_view bornProbality, int roll);
