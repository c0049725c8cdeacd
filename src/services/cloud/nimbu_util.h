#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/cloud/documents.h"

namespace OrloFramework {

/// The game's side of the cloud platform: start-up, sign-in, documents and remote configuration.
class NimbuUtil {
public:
    using FailCallBack = std::function<void(const std::string& reason)>;

    /// The reason given when a document has never been written.
    static constexpr const char* kNoDocument = "no document exist";

    NimbuUtil() = delete;

    /// Has the platform check itself, then starts everything and calls back. After a failed check it never does.
    static void InitNimbu(std::function<void()> successCallBack);
    static void InitializeNimbuComp();
    static void InitRemoteConfig();
    static void InitCrashnote();
    static void InitializeMessage();

    /// Signs in with the user service's custom token. Raises NIMBUAUTHEFFECT (the user id) if a sign-in has lasted,
    /// and otherwise NIMBUAUTHSUCESS or NIMBUAUTHFAIL.
    static void AuthUser();
    /// The signed-in user's id.
    static std::optional<std::string> CurrentUser();

    /// The fetched value, the registered default until one is active, or empty.
    static std::string GetRemoteStringValue(std::string_view key);

    static void NimbuStore_SetData(std::string_view collection, std::string_view document, const nlohmann::json& data,
                                   platform::SetOptions options = platform::SetOptions::MergeAll);

    /// Calls exactly one of the callbacks, on a later frame unless the read cannot be started. Either may be empty.
    /// The document becomes a T through its from_json, which throws for one of the wrong shape.
    template <class T = nlohmann::json>
    static void NimbuStore_GetDocumentData(std::string_view collection, std::string_view document,
                                           std::type_identity_t<std::function<void(T)>> successCallBack,
                                           FailCallBack failCallBack) {
        const auto convert = [successCallBack](const nlohmann::json& fields) -> std::function<void()> {
            return [successCallBack, record = fields.get<T>()] {
                if (successCallBack) successCallBack(record);
            };
        };
        ReadDocument(collection, document, convert, std::move(failCallBack));
    }

private:
    /// Converts a document and returns the step that hands it over, so that only a failed conversion counts as one.
    using Converter = std::function<std::function<void()>(const nlohmann::json&)>;

    static void ReadDocument(std::string_view collection, std::string_view document, Converter convert,
                             FailCallBack failCallBack);
};

}  // namespace OrloFramework
