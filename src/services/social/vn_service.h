#pragma once

#include "core/singleton/tarn_singleton.h"
#include "services/social/social_start.h"

namespace OrloFramework {

/// Starts the social service at launch, ahead of the cloud platform.
class VNService : public TarnSingleton<VNService> {
public:
    void StartService() { StartSocialService(*this); }
};

}  // namespace OrloFramework
