#pragma once

/// The two build switches: on in the developer build, off in every other.
namespace PlatformUtil {

/// Gates the cheat console and the test flags.
bool IsDebug();
/// Gates the log viewer.
bool IsEnableLog();

/// Lets a test see the developer build's behaviour, until the engine ends.
void OverrideSwitches(bool debug, bool log);

}  // namespace PlatformUtil
