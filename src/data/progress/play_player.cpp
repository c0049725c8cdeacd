/*
 * Changes the player's record: the counters for gold, cards and stars, the lists of finished steps
 * and levels, and the fields of the timed reward. Item amounts go from AddReward or a single-item
 * method to AddItem, which finds the counter through CounterOf and hands it to AddToCounter for
 * the arithmetic, the user property and the save. Spend takes the same road with a negative
 * amount. Saving goes through SavePlayerDataToLocal, which skips the write while the stored file
 * has not been read.
 */
#include "data/progress/game_play_manager.h"
#include "data/util/find_by.h"
#include "data/util/saturating.h"
#include "services/analytics/analytics.h"
#include "services/analytics/user_properties.h"

using namespace OrloFramework;

// The counter refers to a field of playerInfo, so the save below stores the new value. The result
// is never below zero: 3 with -5 added gives 0, not -2. An empty userProperty means that nothing
// is reported.
void GamePlayManager::AddToCounter(int& counter, int num, std::string_view userProperty) {
    counter = std::max(SaturatingAdd(counter, num), 0);
    if (!userProperty.empty()) Analytics::SetUserProperty(userProperty, std::to_string(counter));
    SavePlayerDataToLocal();
}

void GamePlayManager::AddPlayerGoldNum(const Change& change, int num) {
    AddItem(change, {PropItemType::Gold, num});
}

// Counts gold that was not bought, beside PlayerGold. Spend leaves it alone, so it is not a
// balance.
void GamePlayManager::AddPlayerNoIapGoldNum(const Change&, int num) {
    AddToCounter(playerInfo.PlayerNoIapGold, num, UserProperty::kNonIapCoin);
}

void GamePlayManager::AddPlayerUniversal(const Change& change, int num) {
    AddItem(change, {PropItemType::Universal, num});
}

void GamePlayManager::AddPlayerBackCard(const Change& change, int num) {
    AddItem(change, {PropItemType::BackCard, num});
}

void GamePlayManager::AddPlayerAddFive(const Change& change, int num) {
    AddItem(change, {PropItemType::AddFive, num});
}

void GamePlayManager::AddPlayerFree(const Change& change, int num) {
    AddItem(change, {PropItemType::FreeCard, num});
}

void GamePlayManager::AddPlayerLuckFree(const Change& change, int num) {
    AddItem(change, {PropItemType::FreeLuckCard, num});
}

void GamePlayManager::AddPlayerStar(const Change&, int num) {
    AddToCounter(playerInfo.TotalStarNum, num);
}

void GamePlayManager::AddPlayerTotalLevelNum(int num) {
    AddToCounter(playerInfo.TotalPlayLevelNum, num);
}

// Bomb has no counter, so value stays null and both AddItem and Spend do nothing for it. Leaving
// out a default case lets a compiler warn when a new item is not handled here.
GamePlayManager::Counter GamePlayManager::CounterOf(PropItemType item) {
    switch (item) {
        case PropItemType::Gold: return {&playerInfo.PlayerGold, UserProperty::kCoin};
        case PropItemType::AddFive: return {&playerInfo.PlayerAddFive, UserProperty::kAddCard};
        case PropItemType::FreeCard: return {&playerInfo.PlayerFreeCard, {}};
        case PropItemType::BackCard: return {&playerInfo.PlayerBackCard, UserProperty::kUndo};
        case PropItemType::Universal: return {&playerInfo.PlayerUniversal, UserProperty::kWild};
        case PropItemType::FreeLuckCard: return {&playerInfo.PlayerFreeLuckCard, {}};
        case PropItemType::Bomb: break;
    }
    return {};
}

void GamePlayManager::AddItem(const Change&, PropItem item) {
    if (const Counter counter = CounterOf(item.ItemId); counter.value) {
        AddToCounter(*counter.value, item.ItemNum, counter.userProperty);
    }
}

void GamePlayManager::AddReward(const Change& change, const GamePropItemData& reward) {
    // Bought gold raises PlayerGold alone. A reward of 100 gold from another source raises both
    // PlayerGold and PlayerNoIapGold by 100.
    const bool isBought =
        reward.rewardFrom == RewardFromType::ShopBuy || reward.rewardFrom == RewardFromType::PiggyBankBuy;
    for (const PropItem& item : reward.propItemList) {
        AddItem(change, item);
        if (item.ItemId == PropItemType::Gold && !isBought) AddPlayerNoIapGoldNum(change, item.ItemNum);
    }
}

void GamePlayManager::Spend(PropItemType item, int num) {
    if (const Counter counter = CounterOf(item); counter.value) {
        // A negative num counts as 0, so spending cannot add items. A shortage is not reported:
        // spending 30 from 20 leaves 0, so a caller that cares has to check the balance first.
        AddToCounter(*counter.value, -std::max(num, 0), counter.userProperty);
    }
}

void GamePlayManager::SetPlayerName(std::string name) {
    playerInfo.PlayerName = std::move(name);
    SavePlayerDataToLocal();
}

void GamePlayManager::AddGuideStep(int guideStep) {
    // A step that is already known ends here, so it is neither stored nor sent to analytics a
    // second time.
    if (GetGuideStepCompeleted(guideStep)) return;
    playerInfo.GuideCompelete.push_back(guideStep);
    SavePlayerDataToLocal();
    Analytics::GameGuideAnalytics(guideStep, false);
}

bool GamePlayManager::GetGuideStepCompeleted(int guideStep) const {
    return ListHolds(playerInfo.GuideCompelete, guideStep);
}

// Appends without a check, unlike AddGuideStep, so two calls for one level list it twice.
void GamePlayManager::AddLevelCompeleted(int levelId) {
    playerInfo.LevelCompelete.push_back(levelId);
    SavePlayerDataToLocal();
}

bool GamePlayManager::GetLevelHaveCompeleted(int levelId) const {
    return ListHolds(playerInfo.LevelCompelete, levelId);
}

void GamePlayManager::AddStarReward(const Change&, int starLevelId) {
    playerInfo.StarRewardLevel.push_back(starLevelId);
    SavePlayerDataToLocal();
}

bool GamePlayManager::GetStarReward(int starLevelId) const {
    return ListHolds(playerInfo.StarRewardLevel, starLevelId);
}

void GamePlayManager::ShowBoxTips() {
    playerInfo.PlayerIsOpenBox = true;
    SavePlayerDataToLocal();
}

void GamePlayManager::SetTimeRewardStatus(TimeRewardStatus status) {
    // Stored as a number, so changing the values of the TimeRewardStatus enumerators would change
    // the meaning of saved records.
    playerInfo.PlayerTimeRewardStatus = static_cast<int>(status);
    SavePlayerDataToLocal();
}

void GamePlayManager::SetTimeRewardOpenTime(std::int64_t time) {
    playerInfo.PlayerTimeReward = time;
    SavePlayerDataToLocal();
}

void GamePlayManager::SetTimeRewardPassTime(int time) {
    playerInfo.TimeRewardPassTime = time;
    SavePlayerDataToLocal();
}

void GamePlayManager::SetPlayerFirstPro() {
    // Created only when absent, since emplace on a filled optional would reset the flags it
    // already holds.
    if (!playerInfo.PlayerFirstAnalyticsData) playerInfo.PlayerFirstAnalyticsData.emplace();
}

HeldraAnalyticsData& GamePlayManager::Flags() {
    // Dereferencing an empty optional is undefined behaviour, so the part is created first.
    SetPlayerFirstPro();
    return *playerInfo.PlayerFirstAnalyticsData;
}

// The pointer to member picks the flag, so one setter serves any bool field of
// HeldraAnalyticsData.
void GamePlayManager::SetFlag(bool HeldraAnalyticsData::*flag, bool value) {
    Flags().*flag = value;
    SavePlayerDataToLocal();
}
