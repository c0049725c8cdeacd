#pragma once

#include <functional>

#include "engine/core/handle.h"

/// Initialises the social service, or reports an activation if that has been done. While `owner` lives, game time
/// stands still under the service's screens.
void StartSocialService(const engine::Object& owner, std::function<void()> onFailure = {});
