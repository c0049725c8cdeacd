#pragma once

#include <string_view>

namespace platform {

/// The system's run-time permissions.
class Permissions {
public:
    static constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    static Permissions& Get();
    virtual ~Permissions() = default;

    virtual bool Has(std::string_view permission) = 0;
    /// Asks the system, which decides on a later frame.
    virtual void Request(std::string_view permission) = 0;
};

}  // namespace platform
