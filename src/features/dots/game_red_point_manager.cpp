/*
 * Keeps a list of handles to the dots, one for each kind, and brings them their counts through an
 * event. The `Send` methods work out a count and trigger `UPDATEREDPOINT`, which the constructor
 * ties to `UpdateRedPoint`. A count whose kind has no dot at that moment is dropped, so it must be
 * sent again after `CreateRed` for a new dot to show it.
 */
#include "features/dots/game_red_point_manager.h"

#include <algorithm>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "engine/layout/layout.h"
#include "features/dots/game_red_point.h"
#include "features/tasks/game_task_manager.h"

namespace {

// The arguments must keep the types and order that `UpdateRedPoint` takes, as it handles this
// event.
void Send(RedPointType type, int count) {
    EventManager::Trigger(Event::UPDATEREDPOINT, type, count);
}

}  // namespace

GameRedPointManager::GameRedPointManager() : IHomeManager(HomeManagerId::GameRedPointManager) {
    EventManager::Add(Event::UPDATEREDPOINT, *this, &GameRedPointManager::UpdateRedPoint);
    EventManager::Add(Event::DELREDPOINT, *this, &GameRedPointManager::RemoveRedPoint);
}

// The event manager refers to this object from the constructor on, so the links must go before the
// object does.
void GameRedPointManager::Destroy() {
    EventManager::RemoveAll(*this);
}

void GameRedPointManager::CreateRed(RedPointType redType, engine::Node& parentObj) {
    engine::Node& node = engine::Instantiate(AssetPath::UIPattro("GameRedPoint"), parentObj);
    GameRedPoint& dot = node.Add<GameRedPoint>();
    dot.AddRedPointToManager(redType);
    // Asked only now, because `IsBare` depends on the kind that the line above sets.
    if (dot.IsBare()) node.SetScale(0.5f);
}

void GameRedPointManager::AddRedPoint(GameRedPoint& redPoint) {
    // Handles whose dot has gone are dropped first, so they don't pile up. A dot whose kind is
    // still taken is then not listed, and no count reaches it.
    std::erase_if(redList, [](const auto& dot) { return !dot; });
    if (!CheckRedPointType(redPoint)) redList.emplace_back(redPoint);
}

bool GameRedPointManager::CheckRedPointType(const GameRedPoint& redPoint) const {
    return GetTargetRedPoint(redPoint.GetRedPointType()) != nullptr;
}

GameRedPoint* GameRedPointManager::GetTargetRedPoint(RedPointType redPointType) const {
    const auto found =
        std::ranges::find_if(redList, [&](const auto& dot) { return dot && dot->GetRedPointType() == redPointType; });
    return found == redList.end() ? nullptr : found->Get();
}

void GameRedPointManager::UpdateRedPoint(RedPointType redPointType, int num) {
    if (GameRedPoint* dot = GetTargetRedPoint(redPointType)) dot->ShowRed(num);
}

void GameRedPointManager::RemoveRedPoint(RedPointType redPoint) {
    // The dot's node isn't destroyed here; it only gets no more counts, and its kind is free for
    // another dot.
    std::erase(redList, engine::Handle(GetTargetRedPoint(redPoint)));
}

void GameRedPointManager::SendTaskRedPoint() const {
    Send(RedPointType::redTask, TaskMgr().GetTaskListComplete() + TaskMgr().OtherTaskRewardNum());
}

void GameRedPointManager::SendRollRedPoint() const {
    Send(RedPointType::redLuckRoll, PlayMgr().GetPlayerLuckFree());
}

void GameRedPointManager::SendPiggyRedPoint() const {
    Send(RedPointType::redPiggy, TaskMgr().GetPiggyRewardNum());
}

void GameRedPointManager::SendSignRedPoint() const {
    Send(RedPointType::redSevenSign, PlayMgr().GetSevenSign().IsOpenReward ? 1 : 0);
}

void GameRedPointManager::SendStarRewardPoint() const {
    Send(RedPointType::redStarReward, GetStarRewardNum());
}

void GameRedPointManager::SendCostADRedPoint(RedPointType redPointType) const {
    // A yes or no sent as 1 or 0, which is enough for a dot without a number.
    Send(redPointType, PlayMgr().IsShowCostAD && !PlayMgr().IsSeeShopCostAD ? 1 : 0);
}

void GameRedPointManager::SendFreeCoinsRedPoint() const {
    Send(RedPointType::redFreeCoins, TaskMgr().FreeCoinsRewardNum());
}

int GameRedPointManager::GetStarRewardNum() const {
    const GamePlayManager& play = PlayMgr();
    return static_cast<int>(std::ranges::count_if(LevelMgr().GetAllStarRewardConfig(), [&](const auto& tier) {
        // Reaching a tier exactly is enough. With 10 stars and tiers at 5, 10 and 15, of which the
        // first is claimed, the count is 1: only the tier at 10 is reached and still open.
        return tier.lockNum <= play.GetPlayerTotalStar() && !play.GetStarReward(tier.id);
    }));
}
