#pragma once

#include <functional>
#include <optional>

#include "core/singleton/singleton.h"
#include "core/singleton/tarn_singleton.h"
#include "services/cloud/f_auth_service_comp.h"
#include "services/cloud/f_cloud_message_service_comp.h"

namespace OrloFramework {

/// Switches the cloud's own collection on. The game's events stay off until `Analytics::InitAnalytics`.
class EventLogger : public Singleton<EventLogger> {
public:
    void InitEventLogger();
};

/// The remote configuration without any of the game's defaults.
class FRemoteConfig : public Singleton<FRemoteConfig> {
public:
    void InitRemoteConfig();
    void InitSetDefaultParams();
    void InitFetchDataAsync();
};

/// A second way to start the cloud platform, which the game does not take. Unlike `NimbuUtil` it raises no events,
/// sends no analytics, and retries the user service without limit.
class NimbuService : public TarnSingleton<NimbuService> {
public:
    void StartService(std::function<void()> successCallBack);
    void InitializeNimbuComp();

private:
    std::optional<FAuthServiceComp> _fAuthServiceComp;
    std::optional<FCloudMessageServiceComp> _fCloudMessageServiceComp;
};

}  // namespace OrloFramework
