/*
 * Links push messaging to the user service. Initialize subscribes and registers; from then on a
 * new token is stored, shared and uploaded, and an opened message is reported with the latest
 * server parameters.
 */
#include "services/cloud/f_cloud_message_service_comp.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/cloud/messaging.h"
#include "services/zal/requests.h"
#include "services/zal/zal_config.h"

namespace OrloFramework {

using namespace ZAL;
using platform::PushMessage;

void FCloudMessageServiceComp::Initialize() {
    // A second pass would add the handlers again and report each token and message twice.
    if (std::exchange(_initialized, true)) return;
    platform::CloudMessaging& messaging = platform::CloudMessaging::Get();
    messaging.tokenReceived.Add(*this, OnTokenReceived);
    messaging.messageReceived.Add(*this, [this](const PushMessage& message) { OnMessageReceived(message); });
    // Registration comes after the handlers are in place, so that a token delivered at once is not
    // missed.
    messaging.Register();
}

void FCloudMessageServiceComp::OnTokenReceived(const std::string& token) {
    ZALConfig::SetZAL_PUSH_TOKEN(token);
    ShareWithAppGroup();
    std::make_shared<DeviceInfoUploadRequest>()->Send();
}

void FCloudMessageServiceComp::OnMessageReceived(const PushMessage& message) {
    // Runs before the check for opening, so a message that is merely received also updates the
    // parameters.
    if (const auto found = message.data.find("serverParams"); found != message.data.end()) {
        _serverParams = found->second;
    }
    if (!message.notificationOpened) return engine::LogInfo("U RECEVIED THE PUSH!!!");
    try {
        engine::LogInfo("U OPEN THE PUSH!!!");
        std::make_shared<DeviceReceiveOpenRequest>(_serverParams, DeviceReceiveOpenRequest::EventType::DeviceOpen)
            ->Send();
    } catch (const std::exception& error) {
        engine::LogWarning(std::string("EXCEPTION - Nimbu Message Notification: ") + error.what());
    }
}

}  // namespace OrloFramework
