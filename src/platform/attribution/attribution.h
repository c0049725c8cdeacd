#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct AttributionEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string token;
    Parameters callbackParameters;
    Parameters partnerParameters;
};

/// The service that traces installs and revenue back to campaigns. It drops what it is given before Start.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Suppress };

    static Attribution& Get();
    virtual ~Attribution() = default;

    virtual void Start(std::string_view appToken, Environment environment, LogLevel logLevel) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(std::string_view source, std::string_view payload) = 0;
};

}  // namespace platform
