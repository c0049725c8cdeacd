#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "features/tasks/time_left.h"

/// The island's PK button. It removes itself when the PK period ends.
class GameKingItem : public engine::Component {
private:
    void Awake() override;
    void Update(float deltaTime) override;
    void UpdateTime();
    static void OnClickItem();

    engine::Handle<engine::Text> time_;
    TimeLeftShown timeShown_;
};
