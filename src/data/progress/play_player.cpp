#include "data/progress/game_play_manager.h"
#include "data/util/find_by.h"
#include "data/util/saturating.h"
#include "services/analytics/analytics.h"
#include "services/analytics/user_properties.h"

using namespace OrloFramework;

void GamePlayManager::AddToCounter(int& counter, int num, std::string_view userProperty) {
    counter = std::max(SaturatingAdd(counter, num), 0);
    if (!userProperty.empty()) Analytics::SetUserProperty(userProperty, std::to_string(counter));
    SavePlayerDataToLocal();
}

void GamePlayManager::AddPlayerGoldNum(int num) {
    AddToCounter(playerInfo.PlayerGold, num, UserProperty::kCoin);
}

void GamePlayManager::AddPlayerNoIapGoldNum(int num) {
    AddToCounter(playerInfo.PlayerNoIapGold, num, UserProperty::kNonIapCoin);
}

void GamePlayManager::AddPlayerUniversal(int num) {
    AddToCounter(playerInfo.PlayerUniversal, num, UserProperty::kWild);
}

void GamePlayManager::AddPlayerBackCard(int num) {
    AddToCounter(playerInfo.PlayerBackCard, num, UserProperty::kUndo);
}

void GamePlayManager::AddPlayerAddFive(int num) {
    AddToCounter(playerInfo.PlayerAddFive, num, UserProperty::kAddCard);
}

void GamePlayManager::AddPlayerFree(int num) {
    AddToCounter(playerInfo.PlayerFreeCard, num);
}

void GamePlayManager::AddPlayerLuckFree(int num) {
    AddToCounter(playerInfo.PlayerFreeLuckCard, num);
}

void GamePlayManager::AddPlayerStar(int num) {
    AddToCounter(playerInfo.TotalStarNum, num);
}

void GamePlayManager::AddPlayerTotalLevelNum(int num) {
    AddToCounter(playerInfo.TotalPlayLevelNum, num);
}

void GamePlayManager::AddItem(PropItem item) {
    switch (item.ItemId) {
        case PropItemType::Gold: return AddPlayerGoldNum(item.ItemNum);
        case PropItemType::AddFive: return AddPlayerAddFive(item.ItemNum);
        case PropItemType::FreeCard: return AddPlayerFree(item.ItemNum);
        case PropItemType::BackCard: return AddPlayerBackCard(item.ItemNum);
        case PropItemType::Universal: return AddPlayerUniversal(item.ItemNum);
        case PropItemType::FreeLuckCard: return AddPlayerLuckFree(item.ItemNum);
        case PropItemType::Bomb: return;
    }
}

void GamePlayManager::SetPlayerName(std::string name) {
    playerInfo.PlayerName = std::move(name);
    SavePlayerDataToLocal();
}

void GamePlayManager::AddGuideStep(int guideStep) {
    if (GetGuideStepCompeleted(guideStep)) return;
    playerInfo.GuideCompelete.push_back(guideStep);
    SavePlayerDataToLocal();
    Analytics::GameGuideAnalytics(guideStep, false);
}

bool GamePlayManager::GetGuideStepCompeleted(int guideStep) const {
    return ListHolds(playerInfo.GuideCompelete, guideStep);
}

void GamePlayManager::AddLevelCompeleted(int levelId) {
    playerInfo.LevelCompelete.push_back(levelId);
    SavePlayerDataToLocal();
}

bool GamePlayManager::GetLevelHaveCompeleted(int levelId) const {
    return ListHolds(playerInfo.LevelCompelete, levelId);
}

void GamePlayManager::AddStarReward(int starLevelId) {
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
    if (!playerInfo.PlayerFirstAnalyticsData) playerInfo.PlayerFirstAnalyticsData.emplace();
}

HeldraAnalyticsData& GamePlayManager::Flags() {
    SetPlayerFirstPro();
    return *playerInfo.PlayerFirstAnalyticsData;
}

void GamePlayManager::SetFlag(bool HeldraAnalyticsData::*flag, bool value) {
    Flags().*flag = value;
    SavePlayerDataToLocal();
}
