#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The SHA-256 digest as 64 upper-case hexadecimal digits.
std::string Sha256Hex(std::string_view data);

/// 128 bits that nobody can guess, in hexadecimal. Unlike other random values, they do not follow the run's seed.
std::string NewSecret();

}  // namespace engine
