/*
 * Answers requests to the user service from the accounts alone, without state of its own. The body
 * is parsed, then the route checks the app header, the path and the access token before a handler
 * runs. Signing in is the one route that needs no token, since it issues the first ones.
 * Successful answers wrap their content in "data"; refusals carry a status and an empty object.
 */
#include "platform/user_service/request_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace platform {

using namespace engine;
using Json = nlohmann::ordered_json;
using Token = Accounts::Token;

namespace {

enum Status { kOk = 200, kBadRequest = 400, kUnauthorized = 401, kNotFound = 404, kServerError = 500 };

WebResponse Refusal(Status status) {
    return WebResponse::Reply(status, "{}");
}

WebResponse Envelope(Json data) {
    return WebResponse::Reply(kOk, Json{{"data", std::move(data)}}.dump());
}

// Header names are compared without regard to case, provided that the name asked for is already in
// lower case. A missing header and an empty one look the same to the caller. The result points
// into `headers`.
std::string_view HeaderValue(const WebHeaders& headers, std::string_view lowerCaseName) {
    for (const auto& [name, value] : headers) {
        if (ToLower(name) == lowerCaseName) return value;
    }
    return {};
}

WebResponse Authenticate(Accounts& accounts, const Json& body) {
    const auto secret = body.find("secret");
    // In JSON that is not an object, find gives the end, so a body that could not be parsed is
    // refused here too. The type must be checked before get_ref, which throws for anything but a
    // string.
    if (secret == body.end() || !secret->is_string() || secret->get_ref<const std::string&>().empty())
        return Refusal(kBadRequest);
    const Accounts::User user = accounts.Authenticate(secret->get<std::string>());
    return Envelope({{"uid", user.uid},
                     {"token", accounts.Issue(Token::Access, user.uid)},
                     {"newUser", user.isNew},
                     {"uidInt", user.number},
                     {"nimbuToken", accounts.Issue(Token::Custom, user.uid)},
                     {"createdAtTimestamp", user.createdAt}});
}

WebResponse StoreReport(Accounts& accounts, std::string_view uid, std::string_view kind, Json body) {
    // Erasing by key throws on anything but an object, and the caller catches only database
    // errors.
    if (!body.is_object()) return Refusal(kBadRequest);
    // These hold the device's secret.
    for (const char* field : {"deviceId", "androidId", "deviceData"}) body.erase(field);
    accounts.StoreReport(uid, kind, body.dump());
    return Envelope(Json::object());
}

WebResponse Route(Accounts& accounts, std::string_view path, const WebHeaders& headers, const Json& body) {
    if (HeaderValue(headers, "x-app-id").empty()) return Refusal(kBadRequest);
    if (path == "/auth/api/v1/tokens/provider/secret") return Authenticate(accounts, body);

    // A missing, expired or custom token gives no owner here. An unknown path therefore answers
    // 401 without a valid access token and 404 with one.
    const auto uid = accounts.OwnerOf(Token::Access, HeaderValue(headers, "x-access-token"));
    if (!uid) return Refusal(kUnauthorized);
    if (path == "/device/api/v1/devices") return StoreReport(accounts, *uid, "device", body);
    if (path == "/push/api/v1/push/app/event") return StoreReport(accounts, *uid, "push", body);

    // Renewing also requires the caller to name the token's owner in a header. The old token is
    // not withdrawn.
    const auto renew = [&](const char* field, Token kind) {
        if (HeaderValue(headers, "x-uid") != *uid) return Refusal(kUnauthorized);
        return Envelope({{"uid", *uid}, {field, accounts.Issue(kind, *uid)}});
    };
    if (path == "/auth/api/v1/renewals/token") return renew("token", Token::Access);
    if (path == "/auth/api/v1/renewals/nimbu") return renew("nimbuToken", Token::Custom);
    return Refusal(kNotFound);
}

}  // namespace

WebResponse HandleUserRequest(Accounts& accounts, std::string_view path, const WebHeaders& headers,
                              std::string_view body) {
    try {
        // The last argument turns parse exceptions off: a malformed body becomes a discarded
        // value, which the handlers that read the body refuse with 400.
        return Route(accounts, path, headers, Json::parse(body, nullptr, false));
    } catch (const DatabaseError& error) {
        LogError(std::string("The sandbox's accounts failed: ") + error.what());
        return Refusal(kServerError);
    }
}

}  // namespace platform
