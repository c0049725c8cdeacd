// A desktop in the place of a phone's system.

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/strings.h"
#include "engine/files/preferences.h"
#include "engine/window/desktop.h"
#include "platform/device/device.h"
#include "platform/device/permissions.h"
#include "platform/sandbox/outages.h"

namespace platform {

using namespace engine;

namespace {

// getenv gives null for an unset variable, and a std::string must not be built from null.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class SandboxDevice final : public Device {
public:
    // The id is made on the first run and read back from the preferences on later ones.
    SandboxDevice() : id_(Preferences::GetString(kIdKey)) {
        if (!id_.empty()) return;
        id_ = NewSecret();
        Preferences::SetString(kIdKey, id_);
    }

    std::string UniqueId() override { return id_; }

    std::string Describe() override {
        // Filled by the callback, which has to run before AnswerAtOnce returns for the text to be
        // there. In an outage it stays empty.
        const auto answer = std::make_shared<std::string>();
        Outages::Get().AnswerAtOnce(Call::DeviceInfo, [answer](bool works) {
            if (works) *answer = Description();
        });
        return *answer;
    }

    /// The first level that wants to be asked before it shows notifications.
    int SystemLevel() override { return 33; }

    void ShowToast(std::string_view text) override { LogInfo(fmt::format("Toast: {}", text)); }

private:
    static constexpr char kIdKey[] = "sandbox.deviceId";

    // With LANG "en_GB.UTF-8", the locale is "en_GB" and the country "GB"; with "C" there is only
    // one part, and the country is empty. Empty fields keep their "$", so the positions of the
    // others do not shift.
    static std::string Description() {
        const std::string language = Environment("LANG");  // As in "en_GB.UTF-8".
        const std::string_view locale = Split(language, '.').front();
        const auto parts = Split(locale, '_');
        return fmt::format("Desktop${}$PC$Linux${}${}${}", Desktop::Language(), Environment("TZ"), locale,
                           parts.size() > 1 ? parts[1] : "");
    }

    std::string id_;
};

/// Grants whatever is asked for, since nothing on a desktop depends on it.
class SandboxPermissions final : public Permissions {
public:
    // Only the key's presence counts, not the value stored under it.
    bool Has(std::string_view permission) override { return Preferences::Has(KeyOf(permission)); }

    void Request(std::string_view permission) override {
        // Posted rather than done at once, so Has does not change until the posted step has run.
        // The key is built beforehand, as the caller's view may not last that long.
        Post([key = KeyOf(permission)] { Preferences::SetInt(key, 1); });
    }

private:
    static std::string KeyOf(std::string_view permission) { return fmt::format("sandbox.{}", permission); }
};

}  // namespace

Device& Device::Get() {
    return Global<SandboxDevice>();
}

Permissions& Permissions::Get() {
    return Global<SandboxPermissions>();
}

}  // namespace platform
