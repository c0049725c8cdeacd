/*
 * Records app events and settings as journal lines instead of sending them, so that a run can be
 * checked from the file. Only initialization goes through the planned outages; events are written
 * whether or not it has succeeded.
 */
#include "engine/core/global.h"
#include "platform/sandbox/journal.h"
#include "platform/sandbox/outages.h"
#include "platform/social/social.h"

namespace platform {
namespace {

class SandboxSocial final : public Social {
public:
    void Initialize(std::function<void()> done) override {
        Outages::Get().Answer(Call::SocialStart, [this, done](bool works) {
            // Once set, this survives a later failed attempt. `done` runs in either case, so
            // callers must ask IsInitialized for the result.
            initialized_ |= works;
            done();
        });
    }

    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { LogAppEvent("activate_app", {}, {}); }
    void EnableAdvertiserIdCollection() override { journal_.Append({{"setting", "advertiser_id"}, {"value", true}}); }
    void EnableAutomaticEvents() override { journal_.Append({{"setting", "automatic_events"}, {"value", true}}); }

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override {
        Journal::Entry entry{{"event", name}, {"parameters", ToJson(parameters)}};
        // Without a value the key is left out rather than written as null.
        if (valueToSum) entry["valueToSum"] = *valueToSum;
        journal_.Append(std::move(entry));
    }

private:
    Journal journal_{"social.jsonl"};
    bool initialized_ = false;
};

}  // namespace

Social& Social::Get() {
    return engine::Global<SandboxSocial>();
}

}  // namespace platform
