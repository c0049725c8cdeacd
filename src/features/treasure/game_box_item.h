#pragma once

#include "engine/scene/component.h"

/// A box on the map: a picture on a side branch, and elsewhere a rig that wobbles now and then while it is closed.
class GameBoxItem : public engine::Component {
public:
    /// Shows the saved state of this box of the selected island.
    void InitUI(int id);

    int boxId = 0;

private:
    void Awake() override;
    void Update(float deltaTime) override;

    bool wobbles_ = false;
    float waitTime = 0;
    float curTime = 0;
};
