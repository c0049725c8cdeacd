#pragma once

#include <filesystem>
#include <string_view>

#include "engine/files/files.h"

namespace platform {

/// Where the stand-ins keep their state.
inline std::filesystem::path SandboxFile(std::string_view name) {
    return engine::DataFolder() / "sandbox" / name;
}

}  // namespace platform
