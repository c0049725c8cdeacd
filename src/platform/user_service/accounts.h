#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/database.h"

namespace platform {

/// The users of the stand-in user service, and the tokens that it has issued. It keeps only hashes of secrets and
/// tokens. Any thread may call it.
class Accounts {
public:
    enum class Token {
        Access,  ///< For the user service itself.
        Custom   ///< For the cloud platform's sign-in.
    };

    struct User {
        std::string uid;
        std::int64_t number = 0;
        std::int64_t createdAt = 0;
        bool isNew = false;
    };

    /// The accounts in this run's sandbox folder.
    static Accounts& Get();
    Accounts();
    /// User ids follow from `seed`.
    Accounts(const std::filesystem::path& file, std::uint64_t seed);

    /// The user whom this secret belongs to; a new one for a secret that is not known yet.
    User Authenticate(std::string_view secret);
    std::string Issue(Token kind, std::string_view uid);
    /// None for a token that was never issued, is of the other kind or has expired.
    std::optional<std::string> OwnerOf(Token kind, std::string_view token);
    /// Keeps the user's latest report of each kind.
    void StoreReport(std::string_view uid, std::string_view kind, std::string_view report);

private:
    std::mutex mutex_;
    engine::Database database_;
    std::uint64_t seed_;
};

}  // namespace platform
