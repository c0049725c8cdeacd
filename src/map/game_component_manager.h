#pragma once

#include "core/home_manager.h"
#include "engine/scene/node.h"

/// Builds the feature widgets at the island's sides. The island page decides which of them show, and owns them.
class GameComponentManager : public IHomeManager {
public:
    GameComponentManager() : IHomeManager(HomeManagerId::GameComponentManager) {}

    void CreatePiggyBank(engine::Node& parentObj);
    void CreateStarReward(engine::Node& parentObj);
    void CreateKing(engine::Node& parentObj);
    void RemovePiggyBank();

private:
    engine::Handle<engine::Node> piggyBankObj;
};
