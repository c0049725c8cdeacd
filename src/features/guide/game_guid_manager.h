#pragma once

#include "core/home_manager.h"
#include "features/guide/guide_step.h"

namespace engine {
class Image;
}
struct HeldraGuideConfig;

/// Holds the tutorial's current step and opens the page that shows one. Its callers decide when a step is due.
class GameGuidManager : public IHomeManager {
public:
    using GuideStep = ::GuideStep;

    GameGuidManager() : IHomeManager(HomeManagerId::GameGuidManager) {}

    /// Null when the table has no such row.
    const HeldraGuideConfig* GetGuideConfig(GuideStep step) const;

    /// Makes the step current, unless the guide page is showing another: only its own step can close that page.
    void Offer(GuideStep step);
    /// `target` is what a tip, a spotlight or an arrow points at. A step without a row is logged and skipped.
    void StartGuid(GuideStep step, engine::Image& target);
    /// Closes the guide page, records the step as done and leaves none current.
    void Finish(GuideStep step);
    /// Tells the island page that the step's page has closed.
    void ReportClosed(GuideStep step) const;

    GuideStep CurGuideStep = GuideStep::stepDefault;

private:
    void Record(GuideStep step);
};
