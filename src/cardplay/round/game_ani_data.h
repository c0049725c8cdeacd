#pragma once

#include "engine/core/handle.h"

class Card;

/// A stock card that waits to fly out with its gold after a win.
struct GameAniData {
    enum class AniType { goldMove = 1 };
    struct Values {
        float seconds = 0;
        int gold = 0;
    };

    AniType CurAniType = AniType::goldMove;
    engine::Handle<Card> Target;
    Values Datas;
};
