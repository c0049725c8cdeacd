/*
 * Starts the cloud platform for the game and gives access to its sign-in, documents and
 * configuration values. InitNimbu leads through the dependency check to InitializeNimbuComp, which
 * starts each part in turn. Document reads all pass through ReadDocument, which turns every
 * failure into a reason for the caller.
 */
#include "services/cloud/nimbu_util.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/log/game_log.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/remote_config.h"
#include "services/analytics/analytics.h"
#include "services/cloud/f_auth_service_comp.h"
#include "services/cloud/f_cloud_message_service_comp.h"
#include "services/cloud/game_remote_config_manager.h"
#include "services/cloud/start_steps.h"
#include "services/zal/zal_config.h"

namespace OrloFramework {

using platform::CloudDocuments;
using platform::RemoteConfig;
using ZAL::ZALConfig;

namespace {

constexpr int kRequestAttempts = 5;

/// The sign-in that the game hears of.
class AnnouncedSignIn final : public FAuthServiceComp {
    void OnStillSignedIn(const std::string& userId) override { EventManager::Trigger(Event::NIMBUAUTHEFFECT, userId); }
    void OnSignedIn() override { EventManager::Trigger(Event::NIMBUAUTHSUCESS); }
    // Raised for a missing token as well as a refused one, and again for a failed retry, so
    // listeners can hear it several times before a success.
    void OnFailed() override { EventManager::Trigger(Event::NIMBUAUTHFAIL); }
    void LogError(const std::string& message) override { GameLog::LogError("[Auth] " + message); }
};

void WriteErrorEntry(std::string_view message) {
    GameLog::LogError(message);
}

}  // namespace

void NimbuUtil::InitNimbu(std::function<void()> successCallBack) {
    CheckDependencies(WriteErrorEntry, [successCallBack] {
        InitializeNimbuComp();
        if (successCallBack) successCallBack();
    });
}

void NimbuUtil::InitializeNimbuComp() {
    // Comes first because the game's events stay off until then, and two are sent further down.
    Analytics::InitAnalytics();
    InitRemoteConfig();
    InitCrashnote();
    Analytics::GameLoadingProcess("init_nimbu_comp", 1);
    AuthenticateDevice(kRequestAttempts, InitializeMessage, AuthUser);
    // While no uid is stored, the text starts with the hyphen, followed by the public device id.
    Analytics::GameAppStart(ZALConfig::ZAL_UID() + "-" + ZALConfig::PublicDeviceId());
}

void NimbuUtil::InitRemoteConfig() {
    using Keys = GameRemoteConfigManager;
    // Defaults are registered as text, so the bool false becomes "false". This comes before the
    // fetch so that lookups have something to return meanwhile.
    RemoteConfig::Get().SetDefaults({{Keys::OpenBankGoldConfigKey, fmt::to_string(Keys::OpenBankGoldConfigValue)},
                                     {Keys::TestHldConfigKey, Keys::TestHldConfigValue}});
    FetchRemoteConfig(WriteErrorEntry);
}

void NimbuUtil::InitCrashnote() {
    platform::CloudApp::Get().EnableCrashReports();
}

void NimbuUtil::InitializeMessage() {
    engine::Global<FCloudMessageServiceComp>().Initialize();
}

void NimbuUtil::AuthUser() {
    engine::Global<AnnouncedSignIn>().AuthUser();
}

std::optional<std::string> NimbuUtil::CurrentUser() {
    return FAuthServiceComp::CurrentUser();
}

std::string NimbuUtil::GetRemoteStringValue(std::string_view key) {
    return RemoteConfig::Get().GetValue(key);
}

void NimbuUtil::NimbuStore_SetData(std::string_view collection, std::string_view document, const nlohmann::json& data,
                                   platform::SetOptions options) {
    // No callback is passed along, so the caller gets no report of how the write ended.
    CloudDocuments::Get().Write(collection, document, data, options);
}

void NimbuUtil::ReadDocument(std::string_view collection, std::string_view document, Converter convert,
                             FailCallBack failCallBack) {
    // An empty callback is replaced by one that does nothing, so the paths below can call it
    // without a test.
    const FailCallBack fail = failCallBack ? std::move(failCallBack) : [](const std::string&) {};
    const auto failAndLog = [fail](const std::string& error) {
        fail(error);
        GameLog::LogError(error);
    };
    // Captures copies because the answer comes after this function has returned. The collection
    // name becomes a string of its own, since the caller's view may be gone by then.
    const auto onSnapshot = [=, collection = std::string(collection)](const platform::DocumentSnapshot& snapshot) {
        if (!snapshot.error.empty()) return failAndLog(snapshot.error);
        // A document that was never written is reported to the caller but not logged as an error.
        if (!snapshot.fields) return fail(std::string(kNoDocument));
        std::function<void()> handOver;
        try {
            // Needed for the default T: plain JSON accepts any shape, so an array such as [1,2]
            // would otherwise convert without complaint. Throwing here shares the handling of a
            // failed conversion.
            if (!snapshot.fields->is_object()) throw std::runtime_error("it is not an object");
            handOver = convert(*snapshot.fields);
        } catch (const std::exception& error) {
            engine::LogError(fmt::format("The cloud document in {} cannot be used: {}", collection, error.what()));
            return fail("conver to is null");
        }
        // Stays outside the try. Otherwise an exception from the success callback would be taken
        // for a bad document, and the failure callback would run as well.
        handOver();
    };
    try {
        CloudDocuments::Get().Read(collection, document, onSnapshot);
    } catch (const std::exception& error) {
        // Here the failure callback runs before ReadDocument returns.
        failAndLog(error.what());
    }
}

}  // namespace OrloFramework
