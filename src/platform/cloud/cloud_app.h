#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class DependencyStatus { Available, UnavailableOther };

constexpr std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

/// The cloud platform as a whole, and its crash reports.
class CloudApp {
public:
    static CloudApp& Get();
    virtual ~CloudApp() = default;

    /// Answers on a later frame whether the platform can be used.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// From now on, an exception that reaches the frame loop is reported.
    virtual void EnableCrashReports() = 0;
    virtual void SetCrashUserId(std::string_view userId) = 0;
};

}  // namespace platform
