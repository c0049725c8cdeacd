#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the system says about the device and the app.
class Device {
public:
    static Device& Get();
    virtual ~Device() = default;

    /// Random for each install, and unrelated to the machine.
    virtual std::string UniqueId() = 0;
    /// Brand, language, model, system, time zone, locale and country, joined by "$"; empty if the system does not say.
    virtual std::string Describe() = 0;
    virtual int SystemLevel() = 0;
    virtual void ShowToast(std::string_view text) = 0;
};

}  // namespace platform
