#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Values that the maker can change without an update. Fetched values count only once they are activated.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Done = std::function<void(bool completed)>;

    static RemoteConfig& Get();
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// A fetch can complete without bringing usable values: see LastFetchSucceeded.
    virtual void Fetch(Done done) = 0;
    virtual bool LastFetchSucceeded() const = 0;
    virtual void Activate(Done done) = 0;
    /// The active value, else the default, else empty.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace platform
