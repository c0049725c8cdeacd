#pragma once

#include "core/home_manager.h"

/// Starts the social service along with the other managers. It runs no login.
class GameLoginManager : public IHomeManager {
public:
    GameLoginManager() : IHomeManager(HomeManagerId::GameLoginManager) {}

    void InitInfo() override { InitVonn(); }
    void InitVonn();
};
