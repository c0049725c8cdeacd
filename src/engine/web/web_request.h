#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// One HTTP/1.1 request. Certificates and host names are always verified, and redirects are never followed.
struct WebRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    WebHeaders headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
    bool allowPlainHttp = false;
    /// A PEM file of authorities to trust beside the system's.
    std::string caFile;
    std::size_t maxReplyBytes = 1 << 20;
};

enum class WebResult {
    Success,
    ConnectionError,  ///< No whole reply came.
    ProtocolError     ///< The reply's status is not 2xx.
};

struct WebResponse {
    static WebResponse Failure(std::string error);
    static WebResponse Reply(int status, std::string body);

    WebResult result = WebResult::ConnectionError;
    int status = 0;
    std::string body;
    /// Holds nothing of the request's headers or of either body, so it is fit for a log.
    std::string error;
};

std::string_view ToString(WebResult result);

}  // namespace engine
