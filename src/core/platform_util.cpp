/*
 * Keeps both switches in one engine-global object that starts from the build's `HELDRA_DEVELOPER`
 * value; an override replaces the two together.
 */
#include "core/platform_util.h"

#include "engine/core/global.h"

namespace PlatformUtil {
namespace {

struct Switches {
    bool debug = HELDRA_DEVELOPER;
    bool log = HELDRA_DEVELOPER;
};

}  // namespace

bool IsDebug() {
    return engine::Global<Switches>().debug;
}

bool IsEnableLog() {
    return engine::Global<Switches>().log;
}

void OverrideSwitches(bool debug, bool log) {
    engine::Global<Switches>() = {debug, log};
}

}  // namespace PlatformUtil
