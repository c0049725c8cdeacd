/*
 * Implements AdMediation without a real network, using house ads. Each start, load and show asks
 * Outages whether it works, and the answer raises the matching event. Load makes a unit ready,
 * Show uses that up, and units_ keeps the state and counts that the debugger sheet prints.
 */
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/house_ad.h"
#include "platform/sandbox/outages.h"
#include "platform/sandbox/sheet.h"

namespace platform {
namespace {

/// Fills every request with a house ad.
class SandboxMediation final : public AdMediation {
public:
    void Initialize(std::string_view sdkKey, std::string_view) override {
        // The key is only a view, so whether it is empty is noted now and not when the answer
        // comes.
        Outages::Get().Answer(Call::AdStart, [this, hasKey = !sdkKey.empty()](bool works) {
            if (!works || !hasKey) return engine::LogWarning("The ad mediation did not start");
            started_ = true;
            initialized.Raise(Consent::DoesNotApply);
        });
    }

    bool IsInitialized() const override { return started_; }
    void EnableVerboseLogging() override { verbose_ = true; }
    bool HasUserConsent() const override { return consent_; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }

    void ShowConsentDialog() override {
        // The answer replaces the old one, so declining withdraws a consent given earlier.
        OpenTextSheet("ADS", "May ads be chosen for you?\n\nThis build shows only its own cards, whatever you answer.",
                      [this](bool confirmed) { consent_ = confirmed; });
    }

    void ShowMediationDebugger() override {
        std::string text = fmt::format("Network: house ads\nStarted: {}\nConsent: {}", started_, consent_);
        for (const auto& [key, unit] : units_) {
            text += fmt::format("\n\n{} {}: {}\nrequested {}, shown {}, failed {}", NameOf(key.first), key.second,
                                unit.ready ? "ready" : "not ready", unit.requests, unit.shows, unit.failures);
        }
        OpenTextSheet("AD MEDIATION", text);
    }

    void Load(AdFormat format, const std::string& unitId) override {
        ++Note("load", format, unitId).requests;
        const Call call = format == AdFormat::Rewarded ? Call::LoadRewarded : Call::LoadInterstitial;
        // Copies unitId into the callback, since the caller's string may be gone by the time of
        // the answer.
        Outages::Get().Answer(call, [=, this](bool works) {
            Unit& unit = units_[{format, unitId}];
            // An empty unit id never fills, even when the call works.
            unit.ready = works && !unitId.empty();
            if (unit.ready) return EventsOf(format).loaded.Raise(unitId);
            ++unit.failures;
            EventsOf(format).loadFailed.Raise(unitId, {"NoFill", "house ads: no fill", "No network had an ad"});
        });
    }

    bool IsReady(AdFormat format, const std::string& unitId) const override {
        // Looks the unit up without adding it, so asking about an unknown unit leaves no entry in
        // the debugger's list.
        const auto found = units_.find({format, unitId});
        return found != units_.end() && found->second.ready;
    }

    void Show(AdFormat format, const std::string& unitId) override {
        Unit& unit = Note("show", format, unitId);
        // The ad is used up at the call and not at the answer, so a second Show in between finds
        // nothing ready and fails. The reference to unit stays valid because a map does not move
        // its entries when others are added.
        Outages::Get().Answer(Call::ShowAd, [=, this, &unit, ready = std::exchange(unit.ready, false)](bool works) {
            // ShowHouseAd comes last because it opens the sheet. It refuses while another ad is
            // open; that counts as a failure, and the unit has to be loaded again.
            if (works && ready && ShowHouseAd(AdFor(format, unitId))) {
                ++unit.shows;
                return EventsOf(format).displayed.Raise(unitId);
            }
            ++unit.failures;
            EventsOf(format).displayFailed.Raise(unitId, {"AdDisplayFailed", "house ads", "The ad could not be shown"});
        });
    }

private:
    struct Unit {
        bool ready = false;
        int requests = 0, shows = 0, failures = 0;
    };

    static const char* NameOf(AdFormat format) { return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial"; }
    Events& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }

    // Creates the unit on first use, so a Show without a Load is also listed and then fails as not
    // ready.
    Unit& Note(std::string_view action, AdFormat format, const std::string& unitId) {
        if (verbose_) engine::LogInfo(fmt::format("Ad mediation: {} {} {}", action, NameOf(format), unitId));
        return units_[{format, unitId}];
    }

    HouseAd AdFor(AdFormat format, const std::string& unitId) {
        return {.rewarded = format == AdFormat::Rewarded,
                .clicked = [=, this] { EventsOf(format).clicked.Raise(unitId); },
                .closed =
                    [=, this](bool finished) {
                        // The reward is raised before hidden, so listeners to hidden can already
                        // know of it. Leaving early raises hidden alone.
                        if (finished && format == AdFormat::Rewarded) rewardReceived.Raise(unitId);
                        EventsOf(format).hidden.Raise(unitId);
                    }};
    }

    bool started_ = false;
    bool consent_ = false;
    bool verbose_ = false;
    // The format is part of the key, so one id used for both formats has two separate entries.
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
};

}  // namespace

AdMediation& AdMediation::Get() {
    // The callbacks capture this, so the one shared object has to outlive pending answers and open
    // sheets.
    return engine::Global<SandboxMediation>();
}

}  // namespace platform
