#pragma once

#include "core/singleton/vesk_singleton.h"

/// The second start-up component: it brings up the managers, the channel and the asset bundles.
/// It loads no tables and shows no page.
class GameEntry : public Heldra::Utils::VeskSingleton<GameEntry> {
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;
};
