/*
 * Finishes the boot as soon as its component wakes: device, frame rate, log switches, scene and
 * pool components, sound, and then the managers, with the music following in Start. Update counts
 * a time-out down and raises an event if the scene has not been marked as loaded by then.
 */
#include "app/loading_mgr.h"

#include "core/device_info.h"
#include "core/events/event_manager.h"
#include "core/game_const_config.h"
#include "core/log/debuger.h"
#include "core/log/game_log.h"
#include "core/managers.h"
#include "core/resources/pool_helper.h"
#include "core/scenes/scene_mgr.h"
#include "core/sound/sound_mgr.h"
#include "data/storage/game_storage_manager.h"
#include "devtools/console/cheat_controller.h"
#include "devtools/overlays/frame_rate.h"
#include "devtools/overlays/log_viewer.h"
#include "engine/scene/screen.h"
#include "engine/window/desktop.h"
#include "services/analytics/analytics.h"
#include "services/attribution/attrio_service.h"
#include "services/pellin/pellin_ad_service.h"
#include "services/social/vn_service.h"

using namespace engine;
using namespace OrloFramework;
namespace Debuger = VeskEngine::Debuger;

namespace {

constexpr int kFramesASecond = 200;

// Writes only when the stored version differs from the running one. It goes through StorageMgr(),
// so it has to run after the storage manager exists.
void StoreGameVersion() {
    const std::string version = GameConstConfig::VersionStr;
    if (StorageMgr().GetValue(SettingKey::kGameVersion, version) != version) {
        StorageMgr().SetValue(SettingKey::kGameVersion, version);
    }
}

}  // namespace

LoadingMgr* LoadingMgr::Inst() {
    return Registered<LoadingMgr>().Get();
}

void LoadingMgr::Awake() {
    Analytics::GameLoadingProcess("init_func_start", 3);
    // Set ahead of the managers' set-up, so that Inst() already answers while they run.
    Registered<LoadingMgr>() = this;
    DeviceInfo::Init();
    Desktop::SetTargetFrameRate(kFramesASecond);
    Desktop::KeepScreenAwake(true);
    if (isDebug) {
        GetNode().GetOrAdd<FPS>();
        // The viewer is looked for in the whole scene, not just on this node, so one that is
        // already open is not doubled.
        if (!Scene::FindComponent<LogViewer>()) GetNode().Add<LogViewer>();
    }
    Debuger::Switches().EnableLog = isDebug;
    Debuger::Switches().EnableTime = !isDebug;

    GetNode().GetOrAdd<SceneMgr>();
    // A second one would take this node with it.
    if (!Registered<PoolHelper>()) GetNode().Add<PoolHelper>();
    Scene::KeepAcrossScenes(GetNode());
    SoundMgr::GetInstance().Init(GetNode());
    Analytics::GameLoadingProcess("init_func_sound", 4);

    HeldraCenter::GetInstance().ManagerInitInfo();
    StartRoutine(*this, SoundMgr::GetInstance().LoadMusic(LoadSoundCompeleted));
    StoreGameVersion();
    Analytics::GameLoadingProcess("init_func_end", 5);
}

void LoadingMgr::Start() {
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BgMain);
}

void LoadingMgr::Update(float deltaTime) {
    // Once the count has reached zero this test ends every later call, so the event goes out once:
    // with 0.02 left and a frame of 0.05 the count becomes -0.03 and the event fires in that
    // frame.
    if (m_CurTimeOut <= 0 || IsLoadCompleteScene) return;
    m_CurTimeOut -= deltaTime;
    if (m_CurTimeOut > 0) return;
    EventManager::Trigger(Event::LOADSCENETIMEOUT);
    Debuger::Log("m_CurTimeOut");
}

void LoadingMgr::InitSDK() {
    GameLog::InitGameLog();
    CheatController::Instance().InitCheatLogReporter();
    AD::PellinADService::Instance().StartService();
    AttrioService::Instance().StartService();
    VNService::Instance().StartService();
}

void LoadingMgr::InitLanguage() {
    Debuger::LogFormat("screen {} x {}", Screen::Width(), Screen::Height());
    // Until this runs the language stays at its default, Chinese. Anything other than "zh" gives
    // English.
    CurLanguageType = Desktop::Language() == "zh" ? Language::Chinese : Language::English;
}
