#pragma once

namespace engine {

/// Keeps the system libraries that SDL opens from writing to the standard error themselves. On a machine without a
/// display or a sound card, their failed probes would come before the one line in which the game says so.
void QuietSystemLibraries();

}  // namespace engine
