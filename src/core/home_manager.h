#pragma once

#include "engine/core/handle.h"

/// Each is named after its manager.
enum class HomeManagerId {
    GameCardManager = 1,
    GameLevelManager = 2,
    GamePlayManager = 3,
    GameStorageManager = 4,
    GameCardLibManager = 5,
    GameLoginManager = 6,
    IAPManager = 7,
    GameRemoteConfigManager = 8,
    GameGuidManager = 9,
    GameTaskManager = 10,
    GameComponentManager = 11,
    GameRedPointManager = 12,
};

namespace Heldra::GameInterface {

/// One of the twelve managers of the registry. Its constructor cannot count on the others being there yet.
class IHomeManager : public engine::Object {
public:
    explicit IHomeManager(HomeManagerId id) : id_(id) {}
    IHomeManager(const IHomeManager&) = delete;

    /// Once, when the tables and the storage are there.
    virtual void InitInfo() {}
    HomeManagerId managerId() const { return id_; }
    /// Right after all twelve have been created.
    virtual void Start() {}
    virtual void Update() {}
    /// Drops what belongs to the level being played: on a replay, on the way back to the map, and after `Destroy`.
    virtual void Clear() {}
    /// The app ends.
    virtual void Destroy() {}

private:
    HomeManagerId id_;
};

}  // namespace Heldra::GameInterface

using Heldra::GameInterface::IHomeManager;
