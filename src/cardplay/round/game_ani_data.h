#pragma once

#include "engine/core/handle.h"

class Card;

/// A stock card that waits to fly out with its gold after a win.
struct GameAniData {
    engine::Handle<Card> Target;
    float seconds = 0;
    int gold = 0;
};
