/*
 * Works out the timed features from stored start moments instead of ticking, so time spent outside
 * the game counts too. SecondsLeft does the sum for all of them. The free coins countdown is
 * rebuilt by SetCountDownDefault and then UpdateLineTime, in that order, whenever the game is left
 * or entered again. The piggy bank compares the saved deposit and the bought stages in the
 * player's record with the stage list built from the table.
 */
#include <algorithm>

#include "core/events/event_manager.h"
#include "core/heldra_center.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/core/strings.h"
#include "features/dots/game_red_point_manager.h"
#include "features/tasks/game_task_manager.h"

namespace {

bool HasPlayManager() {
    return HeldraCenter::GetInstance().HasManager(HomeManagerId::GamePlayManager);
}

/// What is left now of `length` seconds that began at `start`.
int SecondsLeft(std::int64_t start, int length) {
    // With start 1000 and length 300, a clock at 1100 gives 200, and one at 1400 gives 0 instead
    // of a negative number.
    return std::max(0, SaturateToInt(start + length - GameUtil::GetTimeStamp()));
}

}  // namespace

bool GameTaskManager::CheckTimeReward() const {
    // The manager check comes first, so PlayMgr() is not called when that manager is absent.
    return HasPlayManager() && PlayMgr().GetTimeRewardStatus() == GamePlayManager::TimeRewardStatus::Start;
}

void GameTaskManager::SetCountDownDefault() {
    if (!timeRewardConfig) return;
    const int stored = PlayMgr().GetPlayerInfo().TimeRewardPassTime;
    // A stored 0 stands for a full period, so a row time of 30 minutes gives 1800 seconds.
    lineTime = stored != 0 ? stored : timeRewardConfig->time * kMinute;
}

void GameTaskManager::UpdateLineTime() {
    // Subtracts from the lineTime it finds, so two calls in a row take the same time off twice:
    // 1800 with 600 seconds gone becomes 1200, then 600.
    if (CheckTimeReward()) lineTime = SecondsLeft(PlayMgr().GetTimeRewardTime(), lineTime);
}

void GameTaskManager::BackGroundSaveTime() {
    if (!HasPlayManager()) return;
    SetCountDownDefault();
    UpdateLineTime();
    // A stored 0 reads as a full period, so a countdown that has run out keeps the pair that says so.
    if (lineTime == 0) return;
    PlayMgr().GetPlayerInfo().TimeRewardPassTime = lineTime;
    // The seconds and the moment have to change together. 1800 seconds from moment 1000, saved
    // again at 1600, become 1200 from 1600, and both end at 2800.
    PlayMgr().SetTimeRewardOpenTime(GameUtil::GetTimeStamp());
}

void GameTaskManager::FrontGroundGetTime() {
    if (!HasPlayManager()) return;
    SetCountDownDefault();
    UpdateLineTime();
    // Sent last, so that listeners read the fresh lineTime.
    EventManager::Trigger(Event::CHANGEFRONTGROUND);
}

void GameTaskManager::SetTimeRewardStatus(const Change&) {
    PlayMgr().SetTimeRewardOpenTime(GameUtil::GetTimeStamp());
    // The 0 makes the next SetCountDownDefault take the full period from the table. lineTime
    // itself is not touched here.
    PlayMgr().SetTimeRewardPassTime(0);
    PlayMgr().SetTimeRewardStatus(GamePlayManager::TimeRewardStatus::Start);
}

GamePropItemData GameTaskManager::GetTimeReward(int mul, RewardFromType from) const {
    return RowReward(timeRewardConfig, mul, from);
}

void GameTaskManager::InitPiggyBankMaxGold() {
    piggyBankRewardList.clear();
    if (!piggyBankConfig) return;
    for (const std::string_view stage : engine::Split(piggyBankConfig->taskReward, '|')) {
        const std::vector<int> fields = cell::ToInts(stage);
        // A stage is its deposit followed by its shop row. Its index is its position in the cell,
        // and purchases are recorded by that index, so reordering the cell would change which
        // stages count as bought.
        piggyBankRewardList.push_back({static_cast<int>(piggyBankRewardList.size()), fields.at(0), fields.at(1)});
    }
    // The last stage sets the capacity, so the cell needs at least one stage and the largest
    // deposit at its end.
    maxGold = static_cast<float>(piggyBankRewardList.back().RewardGold);
}

void GameTaskManager::AddGoldToPiggyBank(const Change&, float gold) {
    // Once the window has ended, deposits are dropped.
    if (GetPiggyBankRemainTime() == 0) return;
    float& saved = PlayMgr().GetPiggyBankData().SaveGold;
    saved = std::min(saved + gold, maxGold);
    PlayMgr().SavePlayerGameDataToLocal();
}

int GameTaskManager::GetPiggyBankRemainTime() const {
    return SecondsLeft(PlayMgr().GetPiggyBankData().StartTimeStamp, piggyBankTotalTime);
}

bool GameTaskManager::CheckLastDay() const {
    return GetPiggyBankRemainTime() <= kDay;
}

bool GameTaskManager::CheckGoldFull() const {
    const HeldraPiggyBankData& bank = PlayMgr().GetPiggyBankData();
    // Comparing sizes works as long as each stage is recorded as bought at most once.
    return bank.BuyRewards.size() < piggyBankRewardList.size() && bank.SaveGold >= maxGold;
}

bool GameTaskManager::CanBuy(const PiggyBankData& stage) const {
    return static_cast<float>(stage.RewardGold) <= PlayMgr().GetPiggyBankData().SaveGold &&
           !CheckTargetIdByPiggyBankList(stage.RewardIndex);
}

int GameTaskManager::GetPiggyRewardNum() const {
    // With stages at 300, 600 and 1000, a deposit of 700 and the first stage bought, the result is
    // 1, and GetOfferedPiggyStage gives the second.
    return static_cast<int>(
        std::ranges::count_if(piggyBankRewardList, [this](const auto& stage) { return CanBuy(stage); }));
}

const GameTaskManager::PiggyBankData* GameTaskManager::GetOfferedPiggyStage() const {
    const auto offered = std::ranges::find_if(piggyBankRewardList, [this](const auto& stage) { return CanBuy(stage); });
    // Points into piggyBankRewardList, so it must not be kept across Start or InitInfo, which
    // clear that list.
    return offered == piggyBankRewardList.end() ? nullptr : &*offered;
}

bool GameTaskManager::CheckTargetIdByPiggyBankList(int index) const {
    return std::ranges::count(PlayMgr().GetPiggyBankData().BuyRewards, index) > 0;
}

void GameTaskManager::RecordPiggyPurchase(const Change& change, int shopId) {
    const auto bought = std::ranges::find_if(piggyBankRewardList, [&](const PiggyBankData& stage) {
        // Skipping bought stages lets several stages share a shop row: each purchase then marks
        // the next one in order.
        return stage.RewardShopId == shopId && !CheckTargetIdByPiggyBankList(stage.RewardIndex);
    });
    if (bought == piggyBankRewardList.end()) return;
    PlayMgr().AddRewardIndexToPiggyBank(change, bought->RewardIndex);
    RedPointMgr().SendPiggyRedPoint();
}

int GameTaskManager::GetKingPkRemainTime() const {
    return SecondsLeft(PlayMgr().GetKingPkData().StartTimeStamp, kingPKTotaltime);
}

bool GameTaskManager::CheckKingPKLastDay() const {
    return GetKingPkRemainTime() <= kDay;
}

int GameTaskManager::GetCostAdTime() const {
    return SecondsLeft(PlayMgr().GetCostADTime(), 3 * kDay);
}
