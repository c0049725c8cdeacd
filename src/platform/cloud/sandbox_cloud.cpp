// The stand-ins for the cloud platform's check, crash reports, analytics, remote configuration and messaging.

#include "engine/core/crypto.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/files/preferences.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/messaging.h"
#include "platform/cloud/remote_config.h"
#include "platform/sandbox/journal.h"
#include "platform/sandbox/outages.h"
#include "platform/sandbox/sandbox_files.h"

namespace platform {

using namespace engine;

namespace {

// Being an Object lets it own the routine that watches for faults.
class SandboxApp final : public CloudApp, public Object {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        Outages::Get().Answer(Call::CloudCheck, [done](bool works) {
            done(works ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
        });
    }

    void EnableCrashReports() override {
        // A second call must not start a second watcher, which would report each fault twice.
        if (!watcher_.IsRunning()) watcher_ = StartRoutine(*this, ReportFaults());
    }

    void SetCrashUserId(std::string_view userId) override { userId_ = userId; }

private:
    Routine ReportFaults() {
        std::optional<Journal> journal;
        // Both counters start at zero, so the first pass also takes in faults from before the
        // reports were enabled.
        for (std::size_t reported = 0, logged = 0;; logged = LogCount()) {
            // Every fault is also logged, and counting the log is cheaper than copying the faults.
            co_await Until([logged] { return LogCount() != logged; });
            const std::vector<std::string> faults = Faults();
            for (; reported < faults.size(); ++reported) {
                // Opened at the first fault, so a run without faults never opens this journal.
                if (!journal) journal.emplace("crashes.jsonl");
                journal->Append({{"fault", faults[reported]}, {"user", userId_}});
            }
            // Matters when the list has become shorter. With 5 reported and 2 left, the loop above
            // does nothing and this sets 2, so the next fault, the third, is reported; at 5 it
            // would be skipped.
            reported = faults.size();
        }
    }

    RoutineHandle watcher_;
    std::string userId_;
};

class SandboxAnalytics final : public CloudAnalytics {
public:
    void EnableCollection() override { journal_.Append({{"setting", "collection"}, {"value", true}}); }

    void SetSessionTimeout(std::chrono::seconds timeout) override {
        journal_.Append({{"setting", "session_timeout"}, {"value", timeout.count()}});
    }

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        journal_.Append({{"event", name}, {"parameters", ToJson(parameters)}});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        journal_.Append({{"property", name}, {"value", value}});
    }

    void SetUserId(std::string_view userId) override { journal_.Append({{"user", userId}}); }

private:
    Journal journal_{"analytics.jsonl"};
};

/// Fetches from "remote_config.json" in the sandbox folder, if somebody has put a JSON object there.
class SandboxRemoteConfig final : public RemoteConfig {
public:
    void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }

    void Fetch(Done done) override {
        Outages::Get().Answer(Call::FetchConfig, [this, done](bool works) {
            // Set before done runs, so the callback can ask LastFetchSucceeded. A failed fetch
            // also discards values that an earlier one brought.
            fetched_ = works ? ReadValues() : std::nullopt;
            done(works);
        });
    }

    bool LastFetchSucceeded() const override { return fetched_.has_value(); }

    void Activate(Done done) override {
        Outages::Get().Answer(Call::ActivateConfig, [this, done](bool works) {
            // Replaces the active values as a whole: a key missing from the new set falls back to
            // its default. With nothing fetched, the old values stay and done still hears true.
            if (works && fetched_) active_ = *fetched_;
            done(works);
        });
    }

    std::string GetValue(std::string_view key) const override {
        // The active values come first. Presence decides, not content, so an active empty text
        // hides the default.
        for (const Values* values : {&active_, &defaults_}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return {};
    }

private:
    static std::optional<Values> ReadValues() {
        // A missing file counts as an empty object: the fetch succeeds, and after activation every
        // key falls back to its default.
        const std::string text = ReadFile(SandboxFile("remote_config.json")).value_or("{}");
        // With exceptions turned off, broken JSON gives a discarded value, which is not an object.
        // The fetch then completes, but LastFetchSucceeded is false.
        const auto object = nlohmann::json::parse(text, nullptr, false);
        if (!object.is_object()) return std::nullopt;
        Values values;
        for (const auto& [key, value] : object.items()) {
            // dump would keep the quotes around a string, so strings are taken out as they are.
            // The number 3 becomes "3", and true becomes "true".
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    }

    Values defaults_;
    std::optional<Values> fetched_;
    Values active_;
};

/// Nobody sends it messages; a test raises them itself.
class SandboxMessaging final : public CloudMessaging {
public:
    void Register() override {
        Outages::Get().Answer(Call::PushToken, [this](bool works) {
            if (!works) return;
            // Made once and then kept in the preferences, so later registrations raise the same
            // token.
            if (!Preferences::Has(kTokenKey)) Preferences::SetString(kTokenKey, NewSecret());
            tokenReceived.Raise(Preferences::GetString(kTokenKey));
        });
    }

private:
    static constexpr char kTokenKey[] = "sandbox.pushToken";
};

}  // namespace

CloudApp& CloudApp::Get() {
    return Global<SandboxApp>();
}

CloudAnalytics& CloudAnalytics::Get() {
    return Global<SandboxAnalytics>();
}

RemoteConfig& RemoteConfig::Get() {
    return Global<SandboxRemoteConfig>();
}

CloudMessaging& CloudMessaging::Get() {
    return Global<SandboxMessaging>();
}

}  // namespace platform
