#pragma once

#include "core/singleton/singleton.h"
#include "platform/attribution/attribution.h"

namespace OrloFramework {

namespace AD {
struct ImpressionObject;
}

/// Starts the attribution service and tells it of ad revenue.
class AttrioService : public Singleton<AttrioService> {
public:
    /// Without an app token in the settings it logs an error instead.
    void StartService();
    void TrackAttrioRevenue(const AD::ImpressionObject& impressionData);

    static auto GetAttrioEnvironment() { return platform::Attribution::Environment::Production; }
    static auto GetAttrioLogLevel() { return platform::Attribution::LogLevel::Suppress; }
};

}  // namespace OrloFramework
