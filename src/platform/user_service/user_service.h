#pragma once

#include <functional>
#include <string>

#include "engine/web/web_request.h"

namespace platform {

/// The way to the maker's user and push service: the server at the setting `zalUrl`, or the stand-in in this process
/// while that is empty.
class UserService {
public:
    using Done = std::function<void(const engine::WebResponse&)>;

    static UserService& Get();
    virtual ~UserService() = default;

    /// Ends with "/".
    virtual std::string BaseUrl() const = 0;
    /// Answers once, on a later frame, at the latest when the request's time is up.
    virtual void Send(engine::WebRequest request, Done done) = 0;
};

}  // namespace platform
