#pragma once

#include "engine/scene/component.h"

/// The island's piggy-bank button. It removes itself when the window ends.
class GamePiggyBankItem : public engine::Component {
private:
    void Awake() override;
    void Update(float deltaTime) override;
    void UpdateUI();
    static void OnClickItem();
};
