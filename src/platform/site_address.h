#pragma once

#include <string>

namespace platform {

/// An address from the settings, ready to have a path appended.
inline std::string AsFolderAddress(std::string address) {
    if (!address.ends_with('/')) address += '/';
    return address;
}

}  // namespace platform
