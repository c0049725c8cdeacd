#pragma once

#include "engine/scene/component.h"

namespace OrloFramework {

/// The start-up component. It boots the game in a fixed order, ticks the pages and then the managers every frame,
/// and ends the managers when it is destroyed.
class GameLaunch : public engine::Component {
public:
    /// `isDebug` is passed on to the loading manager.
    explicit GameLaunch(bool isDebug = false) : isDebug_(isDebug) {}

private:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void GameLaunchInitPreNimbu();
    void GameLaunchInitAfterNimbu();
    /// Once: when the cloud platform is ready, or else at the end of loading.
    void FinishBoot();
    void InitHeldra();
    /// Runs after each table that was found.
    static void LoadConfigCompeleted() {}

    bool isDebug_;
};

}  // namespace OrloFramework
