#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "features/tasks/time_left.h"

/// The island's piggy-bank button. It removes itself when the window ends.
class GamePiggyBankItem : public engine::Component {
private:
    void Awake() override;
    void Update(float deltaTime) override;
    void UpdateUI();
    static void OnClickItem();

    engine::Handle<engine::Text> time_;
    TimeLeftShown timeShown_;
};
