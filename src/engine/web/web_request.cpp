/*
 * Builds a response for a transfer that broke off or for a reply that came whole, and turns
 * results into text.
 */
#include "engine/web/web_request.h"

#include <fmt/format.h>

namespace engine {

WebResponse WebResponse::Failure(std::string error) {
    return {.error = std::move(error)};
}

WebResponse WebResponse::Reply(int status, std::string body) {
    // Integer division keeps the hundreds: 204 / 100 is 2, a success, while 404 / 100 is 4 and
    // gives an error that still carries the body.
    if (status / 100 == 2) return {WebResult::Success, status, std::move(body)};
    return {WebResult::ProtocolError, status, std::move(body), fmt::format("HTTP status {}", status)};
}

std::string_view ToString(WebResult result) {
    switch (result) {
        case WebResult::Success: return "Success";
        case WebResult::ConnectionError: return "ConnectionError";
        case WebResult::ProtocolError: return "ProtocolError";
    }
    return {};
}

}  // namespace engine
