#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace platform {
class Device;
}

namespace OrloFramework::ZAL {

/// The bridge to the device's system. On its first frame it fills `ZALConfig::Device()`; the start-up scene carries it.
class Kiro2Android : public engine::Component {
public:
    /// Empty before the bridge has started.
    std::string GetDeviceInfo() const;
    /// Stores a text of seven fields joined by "$". Fields that it lacks become empty.
    static void FromAndroid(std::string_view deviceContent);
    int GetSDKVersionInt() const;
    void ShowToast(std::string_view content) const;

private:
    void Start() override;

    platform::Device* device_ = nullptr;
};

/// The bridge's twin for iOS, where this build does not run.
namespace Kiro2IOS {
inline void GetiOSDeviceInfo() {}
inline void Save2AppGroup() {}
}  // namespace Kiro2IOS

}  // namespace OrloFramework::ZAL
