// The stand-in for the cloud platform's sign-in and for the documents that it guards.

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/files/database.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/documents.h"
#include "platform/json_text.h"
#include "platform/sandbox/outages.h"
#include "platform/sandbox/sandbox_files.h"
#include "platform/user_service/accounts.h"

namespace platform {

using namespace engine;
using nlohmann::json;

namespace {

// The session table holds at most one row, since SignIn always writes id 1. The primary key of
// documents is what lets Store replace a document instead of adding a second one.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS session (id INTEGER PRIMARY KEY, uid TEXT);
    CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, fields TEXT, PRIMARY KEY (collection, id));
)";

constexpr char kUnavailable[] = "The service is unavailable";
constexpr char kNotYours[] = "The document is not the signed-in user's";

/// Runs a step that uses a database, and gives the text of its failure.
template <class Step>
std::optional<std::string> FailureOf(Step step) {
    try {
        // A step returns its own failure text or nothing. Only database errors are turned into
        // text here; other exceptions pass through.
        return step();
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

// Merges objects name by name at every depth, and replaces anything else, arrays included. Stored
// {"a": {"x": 1, "y": 2}} with given {"a": {"x": 5}} becomes {"a": {"x": 5, "y": 2}}.
void Merge(json& stored, const json& fields) {
    if (!stored.is_object() || !fields.is_object()) {
        stored = fields;
        return;
    }
    // Indexing adds a missing name as null, which is not an object, so the nested call simply puts
    // the given value there.
    for (const auto& [name, value] : fields.items()) Merge(stored[name], value);
}

// One class serves both interfaces, because access to documents depends on user_, which the
// sign-in sets.
class SandboxUserData final : public CloudAuth, public CloudDocuments {
    using Failure = std::optional<std::string>;

public:
    SandboxUserData() {
        // A failed read is logged and leaves nobody signed in.
        Report("read the sign-in", FailureOf([this]() -> Failure {
                   for (const auto& row : database_.Run("SELECT uid FROM session")) user_ = row[0];
                   return {};
               }));
    }

    std::optional<std::string> CurrentUser() override { return user_; }

    void SignInWithCustomToken(std::string_view token, std::function<void(const Failure&)> done) override {
        // The token is copied, because the answer comes later, when the caller's text may be gone.
        Outages::Get().Answer(Call::SignIn, [this, token = std::string(token), done](bool works) {
            done(works ? FailureOf([&] { return SignIn(token); }) : kUnavailable);
        });
    }

    void Write(std::string_view collection, std::string_view document, const json& fields,
               SetOptions options) override {
        // At once, because the last upload is made while the app closes.
        Outages::Get().AnswerAtOnce(Call::WriteDocument, [=, this, key = KeyOf(collection, document)](bool works) {
            Report("write to " + key.collection,
                   works ? FailureOf([&] { return Store(key, fields, options); }) : kUnavailable);
        });
    }

    void Read(std::string_view collection, std::string_view document,
              std::function<void(const DocumentSnapshot&)> done) override {
        // Throws on an empty part before anything is read, so done is not called in that case.
        const Key key = KeyOf(collection, document);
        DocumentSnapshot snapshot;
        // The read happens now and only its answer is delayed, so the snapshot does not show a
        // write made in between. A missing document leaves both the error and the fields empty.
        snapshot.error = FailureOf([&]() -> Failure {
                             if (user_ != key.document) return kNotYours;
                             snapshot.fields = Load(key);
                             return {};
                         }).value_or("");
        Outages::Get().Answer(Call::ReadDocument, [snapshot, done](bool works) {
            // An outage replaces the whole snapshot, so no fields slip through beside the error.
            done(works ? snapshot : DocumentSnapshot{kUnavailable});
        });
    }

private:
    struct Key {
        std::string collection;
        std::string document;
    };

    static Key KeyOf(std::string_view collection, std::string_view document) {
        if (collection.empty() || document.empty()) throw std::invalid_argument("A document's path has an empty part");
        return {std::string(collection), std::string(document)};
    }

    static void Report(std::string_view action, const Failure& failure) {
        if (failure) LogWarning(fmt::format("The sandbox cloud could not {}: {}", action, *failure));
    }

    Failure SignIn(std::string_view token) {
        const auto owner = Accounts::Get().OwnerOf(Accounts::Token::Custom, token);
        if (!owner) return "The custom token is not valid";
        // Stored before user_ changes: if the database throws, the previous user stays signed in,
        // in memory too.
        database_.Run("INSERT OR REPLACE INTO session VALUES (1, ?)", {*owner});
        user_ = owner;
        return {};
    }

    /// Text that is not JSON comes back as a discarded value.
    std::optional<json> Load(const Key& key) {
        const auto rows = database_.Run("SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                        {key.collection, key.document});
        if (rows.empty()) return std::nullopt;
        return std::make_optional(json::parse(rows[0][0], nullptr, false));
    }

    Failure Store(const Key& key, const json& fields, SetOptions options) {
        // With nobody signed in user_ is empty, which equals no document name, so the write is
        // refused.
        if (user_ != key.document) return kNotYours;
        // Overwriting starts from null, as does merging into a missing document. Merge replaces
        // null with the given fields, so one path serves both options.
        json stored = options == SetOptions::MergeAll ? Load(key).value_or(json()) : json();
        Merge(stored, fields);
        database_.Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)",
                      {key.collection, key.document, JsonText(stored)});
        return {};
    }

    Database database_{SandboxFile("cloud.db"), kSchema};
    std::optional<std::string> user_;
};

}  // namespace

CloudAuth& CloudAuth::Get() {
    return Global<SandboxUserData>();
}

CloudDocuments& CloudDocuments::Get() {
    return Global<SandboxUserData>();
}

}  // namespace platform
