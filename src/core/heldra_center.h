#pragma once

#include <memory>
#include <vector>

#include "core/home_manager.h"

class GameCardLibManager;
class GameCardManager;
class GameComponentManager;
class GameGuidManager;
class GameLevelManager;
class GamePlayManager;
class GameRedPointManager;
class GameRemoteConfigManager;
class GameStorageManager;
class GameTaskManager;
class IAPManager;

namespace engine {
class Node;
}

/// The registry: it owns the managers and passes each of their operations to all, in the order of registration.
/// Most code reaches them through the short names in core/managers.h.
class HeldraCenter {
public:
    static HeldraCenter& GetInstance();

    /// Creates the managers and starts them.
    void Start();
    void InitData() { InitAllManager(); }
    void Update() { ManagerUpdate(); }
    /// Ends the managers, and then runs `ClearObj`.
    void Destroy();
    /// Clears the managers and leaves the registry as it was before its first use.
    void ClearObj();

    /// Creates all twelve, in place of any that exist. It is defined in app/, with the typed accessors.
    void InitAllManager();
    void InitManager(std::shared_ptr<IHomeManager> manager);
    /// One that replaces another takes its place in the order.
    void AddManager(HomeManagerId managerId, std::shared_ptr<IHomeManager> manager);
    bool HasManager(HomeManagerId managerId) const;
    /// Throws std::out_of_range for an id that is not registered.
    IHomeManager& GetManager(HomeManagerId managerId) const;

    // These throw likewise, and give null for an entry of another class.
    GameCardManager* GetGameCardManager() const;
    GameLevelManager* GetGameLevelManager() const;
    GamePlayManager* GetGamePlayManager() const;
    GameStorageManager* GetGameStorageManager() const;
    GameCardLibManager* GetGameCardLibManager() const;
    IAPManager* GetIAPManager() const;
    GameRemoteConfigManager* GetRemoteConfigManager() const;
    GameGuidManager* GetGuidManager() const;
    GameTaskManager* GetTaskManager() const;
    GameComponentManager* GetComponentManager() const;
    GameRedPointManager* GetRedPointManager() const;

    void ManagerStart() { ForEach(&IHomeManager::Start); }
    void ManagerUpdate() { ForEach(&IHomeManager::Update); }
    void ManagerInitInfo() { ForEach(&IHomeManager::InitInfo); }
    void ManagerClear() { ForEach(&IHomeManager::Clear); }
    void ManagerDestroy() { ForEach(&IHomeManager::Destroy); }

    /// The developer panels in a level, and the detailed gold lines of its result.
    bool TESTOPEN = false;
    /// Levels play the library of the card-library page. With `TESTOPEN`, that page opens in place of the island.
    bool TESTOPENCON = false;
    /// The version text ends in "_c".
    bool TESTCONFIGOPEN = false;

    /// Loading is over, and the island has been shown.
    bool IsEnterIsland = false;
    /// The node of the start-up component, for components that last as long as the app.
    engine::Handle<engine::Node> publicPivonObj;

private:
    struct Entry {
        HomeManagerId id;
        std::shared_ptr<IHomeManager> manager;
    };

    void ForEach(void (IHomeManager::*operation)());

    std::vector<Entry> managerStage;
};
