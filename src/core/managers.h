#pragma once

#include "core/heldra_center.h"

// The registry's managers by short names. Each throws when its manager is not registered.
GameCardManager& CardMgr();
GameLevelManager& LevelMgr();
GamePlayManager& PlayMgr();
GameStorageManager& StorageMgr();
GameCardLibManager& CardLibMgr();
IAPManager& IAPMgr();
GameRemoteConfigManager& RemoteConfigMgr();
GameGuidManager& GuideMgr();
GameTaskManager& TaskMgr();
GameComponentManager& ComponentMgr();
GameRedPointManager& RedPointMgr();
