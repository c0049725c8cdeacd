#include "services/social/social_start.h"

#include "engine/core/time.h"
#include "platform/social/social.h"

namespace {

void InitCallback(const std::function<void()>& onFailure) {
    platform::Social& social = platform::Social::Get();
    if (social.IsInitialized()) {
        social.ActivateApp();
        social.EnableAdvertiserIdCollection();
        social.EnableAutomaticEvents();
    } else if (onFailure) {
        onFailure();
    }
}

void OnHideVesk(bool isGameShown) {
    engine::Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace

void StartSocialService(const engine::Object& owner, std::function<void()> onFailure) {
    platform::Social& social = platform::Social::Get();
    if (social.IsInitialized()) return social.ActivateApp();
    social.gameShown.Add(owner, OnHideVesk);
    social.Initialize([onFailure] { InitCallback(onFailure); });
}
