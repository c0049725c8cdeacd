/*
 * Turns the pacing text into counts, an interval and a percentage, and steps the ad counters
 * through them: first the listed counts, then the interval over and over.
 */
#include "data/progress/ad_schedule.h"

#include <fmt/format.h>

#include "data/tables/cell_text.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"

AdSchedule AdSchedule::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = engine::Split(text, '|');
    const std::vector<int> pace = parts.size() == 2 ? cell::ToInts(parts[1]) : std::vector<int>();
    if (pace.size() != 2) throw cell::FormatError(fmt::format("\"{}\" is not counts|interval,percent", text));
    return {cell::ToInts(parts[0]), pace[0], pace[1]};
}

int AdSchedule::LengthOfStep(const HeldraInterADData& ads) const {
    return IsPastTheCounts(ads) ? interval : counts.at(ads.CountIndex);
}

bool AdSchedule::IsDue(const HeldraInterADData& ads) const {
    return LengthOfStep(ads) == SaturatingAdd(ads.PassLevelCount, 1);
}

// With "3,5|4,50" the steps end at levels 3 and 8, then at 12, 16 and so on. The index stops at
// the list's size, which selects the interval.
void AdSchedule::CountLevel(HeldraInterADData& ads) const {
    ads.PassLevelCount = SaturatingAdd(ads.PassLevelCount, 1);
    if (ads.PassLevelCount < LengthOfStep(ads)) return;
    ads.PassLevelCount = 0;
    if (!IsPastTheCounts(ads)) ++ads.CountIndex;
}
