/*
 * Starts the cloud platform once its dependency check has passed: crash reports, analytics, remote
 * configuration, then the device's authentication, which leads on to messaging and sign-in. The
 * shared steps come from start_steps.h; this code supplies the callbacks and the error logs.
 */
#include "services/cloud/nimbu_service.h"

#include "core/log/game_log.h"
#include "engine/core/log.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/remote_config.h"
#include "services/cloud/start_steps.h"

namespace OrloFramework {

using engine::WhileAlive;

namespace {

constexpr int kWithoutLimit = -1;

}  // namespace

void EventLogger::InitEventLogger() {
    StartCloudAnalytics();
}

void FRemoteConfig::InitRemoteConfig() {
    InitSetDefaultParams();
    InitFetchDataAsync();
}

void FRemoteConfig::InitSetDefaultParams() {
    // Registers an empty set, so no key has a default from here.
    platform::RemoteConfig::Get().SetDefaults({});
}

void FRemoteConfig::InitFetchDataAsync() {
    FetchRemoteConfig([this](std::string_view message) { GameLogExtension::LogError(*this, message); });
}

void NimbuService::StartService(std::function<void()> successCallBack) {
    CheckDependencies(engine::LogError, WhileAlive(*this, [this, successCallBack] {
                          InitializeNimbuComp();
                          if (successCallBack) successCallBack();
                      }));
}

void NimbuService::InitializeNimbuComp() {
    // Both components must exist before AuthenticateDevice below, whose callbacks dereference
    // them. For a device that already has a uid, the messaging callback runs before that call even
    // returns.
    _fAuthServiceComp.emplace();
    _fCloudMessageServiceComp.emplace();
    platform::CloudApp::Get().EnableCrashReports();
    EventLogger::Instance().InitEventLogger();
    FRemoteConfig::Instance().InitRemoteConfig();
    AuthenticateDevice(kWithoutLimit, WhileAlive(*this, [this] { _fCloudMessageServiceComp->Initialize(); }),
                       WhileAlive(*this, [this] { _fAuthServiceComp->AuthUser(); }));
}

}  // namespace OrloFramework
