#pragma once

#include <string>
#include <vector>

#include "services/pellin/pellin_ad_service.h"

namespace OrloFramework {

class CheatController;

/// The version, and the identities that the user service knows this install by.
class MainCategory_GameInfo {
public:
    static constexpr const char* Category = "Info";

    static void InitCategory(CheatController& controller);
};

/// Drives the units of the second ad layer by hand. Without a unit its buttons do nothing.
class MainCategory_AD : public engine::Object {
public:
    static constexpr const char* Category = "广告";

    void InitCategory(CheatController& controller);
    static void RefreshADCategory();

private:
    /// Null until that layer has been started.
    AD::ADUnit* CurrentPlatformADUnit() const;
    std::vector<std::string> PlatformNames() const;
    void AddUnitTasks(CheatController& controller) const;

    AD::EADType _currentSelectPlatform = AD::EADType::GameAD;
    std::vector<AD::EADType> _adPlatformList{AD::EADType::GameAD};
};

}  // namespace OrloFramework
