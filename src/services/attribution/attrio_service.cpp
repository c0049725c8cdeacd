/*
 * Starts the attribution service with the token from the settings and passes ad revenue on to it;
 * the environment and log level are fixed in the header.
 */
#include "services/attribution/attrio_service.h"

#include "core/log/game_log.h"
#include "services/pellin/impression_object.h"
#include "services/service_record.h"
#include "services/settings/orlo_settings.h"

namespace OrloFramework {

void AttrioService::StartService() {
    const std::string& token = OrloSettings::Instance().AttrioSetting.GetAppToken();
    if (token.empty()) return GameLogExtension::LogError(*this, "Attrio没有设置token，无法进行初始化");
    platform::Attribution::Get().Start(token, GetAttrioEnvironment(), GetAttrioLogLevel());
}

void AttrioService::TrackAttrioRevenue(const AD::ImpressionObject& impressionData) {
    // The impression travels as the serialised text of its service record.
    platform::Attribution::Get().TrackAdRevenue("pellin", WriteServiceRecord(impressionData).dump());
}

}  // namespace OrloFramework
