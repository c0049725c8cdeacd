#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The cloud platform's sign-in, which lasts from one run to the next.
class CloudAuth {
public:
    static CloudAuth& Get();
    virtual ~CloudAuth() = default;

    /// The signed-in user's id.
    virtual std::optional<std::string> CurrentUser() = 0;
    /// Answers on a later frame, with an error text unless it worked. The text never holds the token.
    virtual void SignInWithCustomToken(std::string_view token,
                                       std::function<void(const std::optional<std::string>& error)> done) = 0;
};

}  // namespace platform
