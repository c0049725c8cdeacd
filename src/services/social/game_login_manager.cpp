#include "services/social/game_login_manager.h"

#include "engine/core/log.h"
#include "services/social/social_start.h"

void GameLoginManager::InitVonn() {
    StartSocialService(*this, [] { engine::LogWarning("Failed to Initialize the Vonn SDK"); });
}
