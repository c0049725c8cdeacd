#pragma once

#include "engine/scene/component.h"

/// One island's tile in the list. A tap on one that the player has reached travels there.
class GameLandItem : public engine::Component {
public:
    void InitData(int id);
    void OnClickItem();

private:
    void Awake() override;
    /// The tile is gone by the time the clouds have closed.
    static void CloseCloud();

    int mapId = 0;
};
