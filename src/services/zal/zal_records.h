#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/named_fields.h"

// What the user service is sent and what it answers. `DebugText` turns each into a line for a log.
namespace OrloFramework::ZAL {

/// The `data` of a reply to an authentication or a renewal. A field that the reply lacks is empty.
struct TokenResponse {
    /// None unless the text is JSON with an object under "data" whose fields have the right types.
    static std::optional<TokenResponse> FromReply(std::string_view reply);

    std::string uid;
    std::string token;
    bool newUser = false;
    std::int64_t uidInt = 0;
    std::string nimbuToken;
    std::int64_t createdAtTimestamp = 0;

    NAMED_FIELDS(TokenResponse, uid, token, newUser, uidInt, nimbuToken, createdAtTimestamp);
};

/// The device record as it stands now.
nlohmann::ordered_json DeviceData();

/// The report that a push message was received or opened just now.
nlohmann::ordered_json DeviceReceiveOpenPushData(std::string_view eventType,
                                                 const std::optional<std::string>& serverParams);

}  // namespace OrloFramework::ZAL
