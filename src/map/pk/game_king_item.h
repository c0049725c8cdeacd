#pragma once

#include "engine/scene/component.h"

/// The island's PK button. It removes itself when the PK period ends.
class GameKingItem : public engine::Component {
private:
    void Awake() override;
    void Update(float deltaTime) override;
    void UpdateTime();
    static void OnClickItem();
};
