/*
 * Records what the game reports for attribution in a local journal instead of sending it. Start
 * opens the journal, and events and revenue that come earlier are dropped without a word.
 */
#include "engine/core/global.h"
#include "platform/attribution/attribution.h"
#include "platform/sandbox/journal.h"

namespace platform {
namespace {

class SandboxAttribution final : public Attribution {
public:
    void Start(std::string_view, Environment environment, LogLevel logLevel) override {
        journal_.emplace("attribution.jsonl");
        // The app token is ignored; only the environment and the verbosity are recorded.
        journal_->Append({{"start", environment == Environment::Production ? "production" : "sandbox"},
                          {"verbose", logLevel == LogLevel::Verbose}});
    }

    void TrackEvent(const AttributionEvent& event) override {
        if (!journal_) return;
        journal_->Append({{"event", event.token},
                          {"parameters", AsObject(event.callbackParameters)},
                          {"partnerParameters", AsObject(event.partnerParameters)}});
    }

    void TrackAdRevenue(std::string_view source, std::string_view payload) override {
        // The payload is stored as one text, not parsed into fields.
        if (journal_) journal_->Append({{"adRevenue", source}, {"payload", payload}});
    }

private:
    static Journal::Entry AsObject(const AttributionEvent::Parameters& parameters) {
        return ToJson({parameters.begin(), parameters.end()});
    }

    // Empty until Start, so it doubles as the "started" flag.
    std::optional<Journal> journal_;
};

}  // namespace

Attribution& Attribution::Get() {
    return engine::Global<SandboxAttribution>();
}

}  // namespace platform
