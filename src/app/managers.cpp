/*
 * Creates the game's managers in a fixed order and gives two ways to reach them, both of which
 * look the manager up by its id on each call. The getters of HeldraCenter cast a pointer and give
 * null if the object under the id has another type. The free functions cast a reference and throw
 * std::bad_cast in that case, so their callers have nothing to test.
 */
#include "core/managers.h"

#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/model/game_card_manager.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/game_storage_manager.h"
#include "features/dots/game_red_point_manager.h"
#include "features/guide/game_guid_manager.h"
#include "features/shop/iap_manager.h"
#include "features/tasks/game_task_manager.h"
#include "map/game_component_manager.h"
#include "services/cloud/game_remote_config_manager.h"
#include "services/social/game_login_manager.h"

namespace {

// The comma fold runs from left to right: the first manager is constructed and handed over before
// the second one exists. The centre receives each as a shared pointer.
template <class... Managers>
void CreateInOrder(HeldraCenter& center) {
    (center.InitManager(std::make_shared<Managers>()), ...);
}

// A cast to a reference has no null to return, so a mismatch between `id` and `Manager` throws.
// Each caller has to name a matching pair.
template <class Manager>
Manager& Required(HomeManagerId id) {
    return dynamic_cast<Manager&>(HeldraCenter::GetInstance().GetManager(id));
}

}  // namespace

void HeldraCenter::InitAllManager() {
    // The order of this list is the order of creation. A manager that uses another one while it is
    // being set up has to stand after it.
    CreateInOrder<GameLoginManager, GameLevelManager, GamePlayManager, GameCardManager, GameStorageManager,
                  GameCardLibManager, IAPManager, GameRemoteConfigManager, GameGuidManager, GameTaskManager,
                  GameComponentManager, GameRedPointManager>(*this);
}

// Null means that the object under the id is not a GameCardManager. The getters below work in the
// same way.
GameCardManager* HeldraCenter::GetGameCardManager() const {
    return dynamic_cast<GameCardManager*>(&GetManager(HomeManagerId::GameCardManager));
}

GameLevelManager* HeldraCenter::GetGameLevelManager() const {
    return dynamic_cast<GameLevelManager*>(&GetManager(HomeManagerId::GameLevelManager));
}

GamePlayManager* HeldraCenter::GetGamePlayManager() const {
    return dynamic_cast<GamePlayManager*>(&GetManager(HomeManagerId::GamePlayManager));
}

GameStorageManager* HeldraCenter::GetGameStorageManager() const {
    return dynamic_cast<GameStorageManager*>(&GetManager(HomeManagerId::GameStorageManager));
}

GameCardLibManager* HeldraCenter::GetGameCardLibManager() const {
    return dynamic_cast<GameCardLibManager*>(&GetManager(HomeManagerId::GameCardLibManager));
}

IAPManager* HeldraCenter::GetIAPManager() const {
    return dynamic_cast<IAPManager*>(&GetManager(HomeManagerId::IAPManager));
}

GameRemoteConfigManager* HeldraCenter::GetRemoteConfigManager() const {
    return dynamic_cast<GameRemoteConfigManager*>(&GetManager(HomeManagerId::GameRemoteConfigManager));
}

GameGuidManager* HeldraCenter::GetGuidManager() const {
    return dynamic_cast<GameGuidManager*>(&GetManager(HomeManagerId::GameGuidManager));
}

// GameLaunch::OnPause tests this result for null before it saves or restores the task time.
GameTaskManager* HeldraCenter::GetTaskManager() const {
    return dynamic_cast<GameTaskManager*>(&GetManager(HomeManagerId::GameTaskManager));
}

GameComponentManager* HeldraCenter::GetComponentManager() const {
    return dynamic_cast<GameComponentManager*>(&GetManager(HomeManagerId::GameComponentManager));
}

GameRedPointManager* HeldraCenter::GetRedPointManager() const {
    return dynamic_cast<GameRedPointManager*>(&GetManager(HomeManagerId::GameRedPointManager));
}

// The object belongs to the shared pointer that was given to the centre, so the reference must not
// be kept beyond the manager's life. This holds for the functions below too.
GameCardManager& CardMgr() {
    return Required<GameCardManager>(HomeManagerId::GameCardManager);
}

GameLevelManager& LevelMgr() {
    return Required<GameLevelManager>(HomeManagerId::GameLevelManager);
}

GamePlayManager& PlayMgr() {
    return Required<GamePlayManager>(HomeManagerId::GamePlayManager);
}

// LoadingMgr::Awake comes through here to store the game version, after ManagerInitInfo has run.
GameStorageManager& StorageMgr() {
    return Required<GameStorageManager>(HomeManagerId::GameStorageManager);
}

GameCardLibManager& CardLibMgr() {
    return Required<GameCardLibManager>(HomeManagerId::GameCardLibManager);
}

IAPManager& IAPMgr() {
    return Required<IAPManager>(HomeManagerId::IAPManager);
}

GameRemoteConfigManager& RemoteConfigMgr() {
    return Required<GameRemoteConfigManager>(HomeManagerId::GameRemoteConfigManager);
}

GameGuidManager& GuideMgr() {
    return Required<GameGuidManager>(HomeManagerId::GameGuidManager);
}

GameTaskManager& TaskMgr() {
    return Required<GameTaskManager>(HomeManagerId::GameTaskManager);
}

GameComponentManager& ComponentMgr() {
    return Required<GameComponentManager>(HomeManagerId::GameComponentManager);
}

GameRedPointManager& RedPointMgr() {
    return Required<GameRedPointManager>(HomeManagerId::GameRedPointManager);
}
