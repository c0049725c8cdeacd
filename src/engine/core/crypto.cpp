/*
 * Hashes data and makes random secrets with OpenSSL, both returned as hexadecimal text.
 */
#include "engine/core/crypto.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace engine {

std::string Sha256Hex(std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string NewSecret() {
    std::array<unsigned char, 16> bytes;
    // Any result but 1 means that the bytes cannot be relied on, so no secret is returned.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system gave no random bytes");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace engine
