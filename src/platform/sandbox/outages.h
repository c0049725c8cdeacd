#pragma once

#include <functional>
#include <limits>
#include <map>

#include "engine/core/handle.h"

namespace platform {

/// The calls to a stand-in that can go wrong.
enum class Call {
    CloudCheck,
    SignIn,
    ReadDocument,
    WriteDocument,
    FetchConfig,
    ActivateConfig,
    PushToken,
    UserService,
    SocialStart,
    DeviceInfo,
    AdStart,  ///< This and the next four hold for both ad services.
    LoadBanner,
    LoadInterstitial,
    LoadRewarded,
    ShowAd,
    StoreStart,
    Purchase,       ///< From the request to the sheet.
    PurchaseReport  ///< From the payment to the game's hearing of it. Failing is the same as stalling.
};

/// Decides when and how the stand-ins answer: on the next frame and well, unless a test says otherwise.
class Outages : public engine::Object {
public:
    static Outages& Get();

    void Fail(Call call, int times = std::numeric_limits<int>::max()) { plans_[call].failures = times; }
    void Stall(Call call) { plans_[call].stalls = true; }
    /// Seconds of frame time, whatever the time scale.
    void Delay(Call call, float seconds) { plans_[call].delay = seconds; }
    /// Later calls go well again; one that has stalled stays unanswered.
    void Heal(Call call) { plans_.erase(call); }
    /// How often the call was made in this run.
    int Count(Call call) { return counts_[call]; }

    using Reply = std::function<void(bool works)>;
    /// For the stand-ins: replies on a later frame, or never.
    void Answer(Call call, Reply reply);
    /// The same, but at once if no delay is planned.
    void AnswerAtOnce(Call call, Reply reply);

private:
    struct Plan {
        int failures = 0;
        bool stalls = false;
        float delay = 0;
    };

    void Schedule(Call call, Reply reply, void (*withoutDelay)(std::function<void()>));

    std::map<Call, Plan> plans_;
    std::map<Call, int> counts_;
};

/// Runs `task` after that much frame time, whatever the time scale, unless `owner` is gone by then.
void RunAfter(const engine::Object& owner, float seconds, std::function<void()> task);

}  // namespace platform
