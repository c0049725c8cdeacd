/*
 * Holds the version text and two numeric limits as compile-time constants, and reads the bundle
 * version code from a text file.
 */
#pragma once

#include <string>

#include "core/util/file_util.h"

namespace GameConstConfig {

inline constexpr const char* VersionStr = "1.6.1";
inline constexpr int MaxMap = 9;
inline constexpr int MaxLevel = 300;

inline std::string BundleVersionCode() {
    return Heldra::FileUtil::GetTextFromStreamingAssets("bundleVersionCode.txt");
}

}  // namespace GameConstConfig
