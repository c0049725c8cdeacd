#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/web_request.h"

namespace httplib {
class Server;
}

/// An HTTP server on 127.0.0.1 that remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        /// "<none>" for a header that was not sent.
        std::string Header(std::string_view name) const;

        std::string method;
        std::string path;
        engine::WebHeaders headers;
        std::string body;
    };
    /// Runs on one of the server's threads. For a redirect, the response's body is the new address.
    using Handler = std::function<engine::WebResponse(const Request&)>;

    /// Without TLS.
    explicit LoopbackServer(Handler handler);
    /// With TLS, under a new self-signed certificate for `subject`, which is written to `caFile`.
    LoopbackServer(Handler handler, const std::filesystem::path& caFile, const std::string& subject = "IP:127.0.0.1");
    ~LoopbackServer();

    /// Ends with "/".
    const std::string& Url() const { return url_; }
    std::vector<Request> Requests() const;

private:
    void Listen(std::string_view scheme, Handler handler);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string url_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};
