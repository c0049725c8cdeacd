#include "app/game_launch.h"

#include "app/loading_mgr.h"
#include "core/events/event_manager.h"
#include "core/log/game_log.h"
#include "core/managers.h"
#include "core/platform_util.h"
#include "core/timers/timer_mgr.h"
#include "core/util/time_util.h"
#include "data/storage/storage_tool.h"
#include "data/tables/table_mgr.h"
#include "devtools/console/cheat_controller.h"
#include "engine/files/settings.h"
#include "features/tasks/game_task_manager.h"
#include "services/analytics/analytics.h"
#include "services/analytics/user_properties.h"
#include "services/attribution/attrio_service.h"
#include "services/cloud/nimbu_util.h"
#include "services/social/vn_service.h"
#include "services/zal/zal_config.h"
#include "ui/page_mgr.h"
#include "ui/pages/game_loading_view.h"

using namespace engine;

namespace OrloFramework {
namespace {

/// Only the developer build looks at these settings.
void ReadTestFlags(HeldraCenter& heldra) {
    if (!PlatformUtil::IsDebug()) return;
    const auto isOn = [](const char* key) { return Settings().contains(key) && Settings()[key] == true; };
    heldra.TESTOPEN = isOn("TESTOPEN");
    heldra.TESTOPENCON = isOn("TESTOPENCON");
    heldra.TESTCONFIGOPEN = isOn("TESTCONFIGOPEN");
}

}  // namespace

void GameLaunch::Awake() {
    // The game is whole offline: if the cloud platform has failed or is still silent by then, the boot goes on
    // without it. Added ahead of the play manager's handler, which opens the island.
    EventManager::Add(Event::LOADINGCOMPLETED, *this, &GameLaunch::FinishBoot);

    HeldraCenter& heldra = HeldraCenter::GetInstance();
    ReadTestFlags(heldra);
    heldra.Start();
    heldra.publicPivonObj = GetNode();
}

void GameLaunch::Start() {
    // Every launch authenticates afresh.
    ZAL::ZALConfig::SetZAL_UID("");
    GameLaunchInitPreNimbu();
    NimbuUtil::InitNimbu(WhileAlive(*this, [this] { GameLaunchInitAfterNimbu(); }));
    PageMgr::ShowPage<GameLoadingView>();
}

void GameLaunch::GameLaunchInitPreNimbu() {
    // First, so that a bad table cell reaches the log file.
    GameLog::InitGameLog();
    TableMgr::GetInstance().LoadTables(LoadConfigCompeleted);
    GetNode().GetOrAdd<TimerMgr>();
    CheatController::Instance().InitCheatLogReporter();
    AttrioService::Instance().StartService();
    VNService::Instance().StartService();
}

void GameLaunch::GameLaunchInitAfterNimbu() {
    FinishBoot();
    // These wait for the cloud platform however late it is, since analytics drops what comes before it.
    Analytics::SetUserProperty(UserProperty::kDeviceId, ZAL::ZALConfig::PublicDeviceId());
    Analytics::GameScreenSize(true);
}

void GameLaunch::FinishBoot() {
    if (GetNode().TryGet<LoadingMgr>()) return;
    CheatController::Instance().Initialize();
    InitHeldra();
}

void GameLaunch::InitHeldra() {
    GetNode().Add<LoadingMgr>(isDebug_);
}

void GameLaunch::Update(float deltaTime) {
    PageMgr::Update(deltaTime);
    HeldraCenter::GetInstance().Update();
}

void GameLaunch::OnPause(bool paused) {
    Analytics::GameEnterBackGround(paused, TimeUtil::GetCurrentTimeStamp());
    if (GameTaskManager* tasks = HeldraCenter::GetInstance().GetTaskManager()) {
        paused ? tasks->BackGroundSaveTime() : tasks->FrontGroundGetTime();
    }
    // An app in the background may be ended without a word.
    if (paused) StorageTool::Flush();
}

void GameLaunch::OnDestroy() {
    HeldraCenter::GetInstance().Destroy();
}

}  // namespace OrloFramework
