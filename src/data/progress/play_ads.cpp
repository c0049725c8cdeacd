/*
 * Decides whether ads may be offered and when one is due, from table settings and the counters in
 * the ad record. SetCostAD sets the switch that the interstitial and extra-card checks read first.
 * After a level, IsWatchInterAD is asked and then SetPassLevelInterData counts it; the other order
 * would test the following level.
 */
#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/log/game_log.h"
#include "core/managers.h"
#include "data/progress/ad_schedule.h"
#include "data/progress/game_play_manager.h"
#include "data/progress/starting_values.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "features/tasks/game_task_manager.h"
#include "services/zal/zal_config.h"

namespace {

/// A missing or faulty row means no ads of its kind: it must not stop the loading of a save or the end of a level.
template <class Parse>
auto ReadAdSetting(ConstConfigId id, Parse parse) -> std::optional<decltype(parse(""))> {
    // A missing row gives nothing silently, while a faulty one is logged as well. Only format
    // errors are caught here; other exceptions pass through.
    try {
        if (const HeldraConstConfig* row = TableMgr::GetInstance().GetConstByID(id)) return parse(row->constValue);
    } catch (const cell::FormatError& error) {
        OrloFramework::GameLog::LogError(
            fmt::format("Table HeldraConstConfig, id {}, column constValue: {}", static_cast<int>(id), error.what()));
    }
    return std::nullopt;
}

std::optional<AdSchedule> Schedule() {
    return ReadAdSetting(ConstConfigId::InterADPace, AdSchedule::Parse);
}

/// A limit of v allows v + 1 a day.
bool IsWithinLimit(ConstConfigId id, int watchedToday) {
    const std::optional<int> limit = ReadAdSetting(id, cell::ToInt);
    return limit && *limit >= watchedToday;
}

}  // namespace

bool GameUtil::CanWatchShopAD() {
    return IsWithinLimit(ConstConfigId::ShopADLimit, PlayMgr().GetWatchADData().WatchADCount);
}

// Extra-card videos are refused on island 1 whatever the limit says.
bool GameUtil::CanWatchADAddCard() {
    GamePlayManager& play = PlayMgr();
    return play.selectMapId != 1 && play.IsShowCostAD &&
           IsWithinLimit(ConstConfigId::AddCardADLimit, play.GetWatchADData().WatchADAddCardNum);
}

void GamePlayManager::SetWatchADCount(const Change&) {
    // Saturating keeps a full counter from wrapping to a negative number, which would pass the
    // limit check again.
    GetWatchADData().WatchADCount = SaturatingAdd(GetWatchADData().WatchADCount, 1);
    SavePlayerGameDataToLocal();
}

void GamePlayManager::SetWatchADAddCardCount() {
    GetWatchADData().WatchADAddCardNum = SaturatingAdd(GetWatchADData().WatchADAddCardNum, 1);
    SavePlayerGameDataToLocal();
}

void GamePlayManager::ResetWatchADInfo() {
    HeldraInterADData& ads = GetWatchADData();
    // The start time is read before the assignment and survives it. Every other field takes its
    // default, and the date is then set to today.
    ads = {.InterStartTimeStamp = ads.InterStartTimeStamp};
    SetToToday(ads.InterYear, ads.InterMonth, ads.InterDay);
    SavePlayerGameDataToLocal();
}

void GamePlayManager::StartAdDayIfNew() {
    if (TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::costAD)) ResetWatchADInfo();
}

// A first purchase turns these ads off, and so does a new user's remaining grace time. The day
// check has to come before CanWatchShopAD, or the previous day's count would decide whether the
// shop's offer counts as seen.
void GamePlayManager::SetCostAD() {
    const bool isInGracePeriod = OrloFramework::ZAL::ZALConfig::ZAL_NEWUSER() && TaskMgr().GetCostAdTime() > 0;
    IsShowCostAD = !GetPlayerFirstIAPSucess() && !isInGracePeriod;
    StartAdDayIfNew();
    IsSeeShopCostAD = !GameUtil::CanWatchShopAD();
    EventManager::Trigger(Event::UPDATECOSTADREDPOINT);
}

bool GamePlayManager::IsWatchInterAD() {
    if (!IsShowCostAD) return false;
    StartAdDayIfNew();
    const std::optional<AdSchedule> schedule = Schedule();
    if (!schedule || !schedule->IsDue(GetWatchADData())) return false;
    // Within the listed counts a due ad is certain and nothing is drawn. After them, with a
    // percent of 50, a draw of 50 gives an ad and 51 does not.
    return !schedule->IsPastTheCounts(GetWatchADData()) || schedule->percent >= GameUtil::Draw(1, 100);
}

// While ads are switched off, levels are not counted, so the schedule resumes where it stood.
// Otherwise the level counts whether or not an ad was shown, and a failed draw waits a whole
// interval for the next.
void GamePlayManager::SetPassLevelInterData() {
    if (!IsShowCostAD) return;
    if (const std::optional<AdSchedule> schedule = Schedule()) schedule->CountLevel(GetWatchADData());
    SavePlayerGameDataToLocal();
}
