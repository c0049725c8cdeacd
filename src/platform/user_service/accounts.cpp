/*
 * Keeps users, tokens and reports in a database, with one mutex held for the whole of each
 * operation. A secret is hashed and looked up, and an unknown one creates a user. Tokens are
 * handed out in clear once and stored as hashes, so checking one means hashing it again and
 * comparing. Each kind of token has its own lifetime, and expired ones are cleared away when the
 * next is issued.
 */
#include "platform/user_service/accounts.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "platform/sandbox/sandbox_files.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS users (number INTEGER PRIMARY KEY, uid TEXT, secretHash TEXT UNIQUE, createdAt INTEGER);
    CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, kind INTEGER, uid TEXT, expiresAt INTEGER);
    CREATE TABLE IF NOT EXISTS reports (uid TEXT, kind TEXT, report TEXT, PRIMARY KEY (uid, kind));
)";

constexpr std::int64_t kCustomTokenSeconds = 3600;
// Thirty days, or 2,592,000 seconds.
constexpr std::int64_t kAccessTokenSeconds = 30 * 24 * 3600;

std::int64_t Now() {
    return static_cast<std::int64_t>(WallClock::Now());
}

std::int64_t ToNumber(const std::string& column) {
    // Text that is no number counts as 0. Authenticate relies on this for an empty table, where
    // max(number) is NULL and the first user must get number 1.
    return Parse<std::int64_t>(column).value_or(0);
}

}  // namespace

Accounts& Accounts::Get() {
    return Global<Accounts>();
}

Accounts::Accounts() : Accounts(SandboxFile("accounts.db"), SeedFor("user ids")) {}

Accounts::Accounts(const std::filesystem::path& file, std::uint64_t seed) : database_(file, kSchema), seed_(seed) {}

Accounts::User Accounts::Authenticate(std::string_view secret) {
    // Held over both the lookup and the insert, so two threads with the same new secret cannot
    // both create a user. The mutex is not recursive: a method that holds it must not call another
    // public one.
    const std::scoped_lock lock(mutex_);
    const std::string hash = Sha256Hex(secret);
    const auto known = database_.Run("SELECT uid, number, createdAt FROM users WHERE secretHash = ?", {hash});
    if (!known.empty()) return {known[0][0], ToNumber(known[0][1]), ToNumber(known[0][2]), false};

    const std::int64_t number = ToNumber(database_.Run("SELECT max(number) FROM users")[0][0]) + 1;
    // The id depends on nothing but the seed and the number, so the same seed gives the third user
    // the same id in each new database.
    User user{fmt::format("{:016x}", Random(seed_ + number).Bits()), number, Now(), true};
    database_.Run("INSERT INTO users VALUES (?, ?, ?, ?)", {user.number, user.uid, hash, user.createdAt});
    return user;
}

std::string Accounts::Issue(Token kind, std::string_view uid) {
    const std::scoped_lock lock(mutex_);
    std::string token = NewSecret();
    const std::int64_t expiresAt = Now() + (kind == Token::Access ? kAccessTokenSeconds : kCustomTokenSeconds);
    // Only expired tokens go. Issuing a new one leaves the user's earlier tokens valid until their
    // own time is up.
    database_.Run("DELETE FROM tokens WHERE expiresAt <= ?", {Now()});
    database_.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                  {Sha256Hex(token), static_cast<std::int64_t>(kind), uid, expiresAt});
    return token;
}

std::optional<std::string> Accounts::OwnerOf(Token kind, std::string_view token) {
    const std::scoped_lock lock(mutex_);
    // The end is exclusive: a custom token issued at second 1000 is accepted at 4599 and refused
    // at 4600, the same bound by which Issue deletes.
    const auto rows = database_.Run("SELECT uid FROM tokens WHERE hash = ? AND kind = ? AND expiresAt > ?",
                                    {Sha256Hex(token), static_cast<std::int64_t>(kind), Now()});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void Accounts::StoreReport(std::string_view uid, std::string_view kind, std::string_view report) {
    const std::scoped_lock lock(mutex_);
    // The primary key of uid and kind makes this replace the previous report instead of adding a
    // row.
    database_.Run("INSERT OR REPLACE INTO reports VALUES (?, ?, ?)", {uid, kind, report});
}

}  // namespace platform
