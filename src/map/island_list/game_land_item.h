#pragma once

#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

/// One island's tile in the list. A tap on one that the player has reached travels there.
class GameLandItem : public engine::Component {
public:
    void InitData(int id);
    /// The island's picture on its tile; null without its row.
    static const engine::Sprite* PictureOf(int mapId);
    void OnClickItem();

private:
    void Awake() override;
    /// The tile is gone by the time the clouds have closed.
    static void CloseCloud();

    int mapId = 0;
};
