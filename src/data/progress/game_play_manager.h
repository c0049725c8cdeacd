#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/home_manager.h"
#include "data/progress/change.h"
#include "data/progress/record_state.h"
#include "data/records/player_data.h"
#include "data/records/player_game_data.h"
#include "data/rewards/game_prop_item_data.h"
#include "engine/core/handle.h"

class GameLogic;
class GameView;
enum class GuideStep;

/// The owner of the player's progress: builds, saves and uploads the two records, and drives the round controller.
/// An operation that changes a record saves it, unless it says otherwise. A download can replace a record at any
/// time, so keep no pointer or reference into one beyond the current call.
class GamePlayManager : public IHomeManager {
public:
    enum class TimeRewardStatus { NoOpen = 0, Start = 1, End = 2 };

    GamePlayManager();
    ~GamePlayManager() override;

    void InitInfo() override;
    void Start() override;
    void Update() override;
    void Clear() override;
    void Destroy() override;

    int selectMapId = 1;             ///< The island that is shown or played on.
    int selectLevelId = 1;           ///< The level being played, or last played.
    int curLevelId = 0;              ///< The marker on which the island's arrow stands.
    bool isMoveTargetLevel = false;  ///< A win asks the arrow to move on.
    bool isChangeMap = false;        ///< The last win opened the next island.
    bool isGameDataCompeleted = false;
    bool isPlayerDataCompeleted = false;  ///< The record came from its file or the cloud.
    bool isBranchView = false;
    bool IsShowCostAD = true;      ///< Interstitials and extra-card videos may be offered.
    bool IsSeeShopCostAD = false;  ///< The shop's video offer counts as seen.
    engine::Handle<GameView> gameView;
    std::unique_ptr<GameLogic> gameLogic;
    HeldraPlayerData playerInfo;
    HeldraPlayerGameData playerGameData;

    /// The selected island's level count; 0 if it has no row.
    int TotalLevel() const;

    void GameStart();
    void SetGameView(engine::Handle<GameView> view) { gameView = view; }
    engine::Handle<GameView> GetGameView() const { return gameView; }
    HeldraPlayerData& GetPlayerInfo() { return playerInfo; }
    HeldraPlayerGameData& GetPlayerMapInfo() { return playerGameData; }

    // Counters, which stay between 0 and the largest int. A credit is made in a change; a negative amount takes back.
    void AddPlayerGoldNum(const Change& change, int num);
    void AddPlayerNoIapGoldNum(const Change& change, int num);
    void AddPlayerUniversal(const Change& change, int num);
    void AddPlayerBackCard(const Change& change, int num);
    void AddPlayerAddFive(const Change& change, int num);
    void AddPlayerFree(const Change& change, int num);
    void AddPlayerLuckFree(const Change& change, int num);
    void AddPlayerStar(const Change& change, int num);
    /// Counts a level started; it pays nothing.
    void AddPlayerTotalLevelNum(int num);
    /// Credits a reward item to its counter; one without a counter is ignored.
    void AddItem(const Change& change, PropItem item);
    /// Credits every item of the bundle, and its gold that was not bought to the count of such gold.
    void AddReward(const Change& change, const GamePropItemData& reward);
    /// Takes `num` of an item, or what is left of it; a negative amount takes nothing.
    void Spend(PropItemType item, int num);
    int GetPlayerGoldNum() const { return playerInfo.PlayerGold; }
    int GetPlayerUniversal() const { return playerInfo.PlayerUniversal; }
    int GetPlayerBackCard() const { return playerInfo.PlayerBackCard; }
    int GetPlayerAddFive() const { return playerInfo.PlayerAddFive; }
    int GetPlayerFree() const { return playerInfo.PlayerFreeCard; }
    int GetPlayerLuckFree() const { return playerInfo.PlayerFreeLuckCard; }
    int GetPlayerTotalStar() const { return playerInfo.TotalStarNum; }
    int GetPlayerTotalLevelNum() const { return playerInfo.TotalPlayLevelNum; }

    // The profile and the lists of what is done.
    void SetPlayerName(std::string name);
    /// Records and reports a step once.
    void AddGuideStep(int guideStep);
    void AddGuideStep(GuideStep guideStep) { AddGuideStep(static_cast<int>(guideStep)); }
    bool GetGuideStepCompeleted(int guideStep) const;
    bool GetGuideStepCompeleted(GuideStep step) const { return GetGuideStepCompeleted(static_cast<int>(step)); }
    void AddLevelCompeleted(int levelId);
    /// Whether the level has ended before, won or not.
    bool GetLevelHaveCompeleted(int levelId) const;
    void AddStarReward(const Change& change, int starLevelId);
    bool GetStarReward(int starLevelId) const;
    void ShowBoxTips();

    // The free-coins countdown.
    void SetTimeRewardStatus(TimeRewardStatus status);
    void SetTimeRewardOpenTime(std::int64_t time);
    void SetTimeRewardPassTime(int time);
    TimeRewardStatus GetTimeRewardStatus() const { return TimeRewardStatus{playerInfo.PlayerTimeRewardStatus}; }
    std::int64_t GetTimeRewardTime() const { return playerInfo.PlayerTimeReward; }

    // First-time flags.
    /// Builds the flag record if it is absent. Does not save.
    void SetPlayerFirstPro();
    bool GetPlayerFirstWatchAD() { return Flags().FirstWatchAD; }
    bool GetPlayerFirstLevelEnd() { return Flags().FirstLevelEnd; }
    bool GetPlayerFirstIAPSucess() { return Flags().FirstIAPSucess; }
    bool GetPlayerFirstEnterGame() { return Flags().FirstEnterGame; }
    bool GetPlayerUseFallBack() { return Flags().UseFallBack; }
    bool GetPlayerCloseShowPiggy() { return Flags().CloseShowPiggy; }
    bool GetPlayerCloseLuckRollAni() { return Flags().CloseLuckRollAni; }
    bool GetPlayerAutoShowPiggy() { return Flags().AutoShowPiggy; }
    bool GetPlayerLuckSkip() { return Flags().LuckSkip; }
    bool GetControlOne() { return Flags().ControlOne; }
    bool GetControlTwo() { return Flags().ControlTwo; }
    bool GetControlThree() { return Flags().ControlThree; }
    void SetPlayerFirstWatchAD() { SetFlag(&HeldraAnalyticsData::FirstWatchAD, true); }
    void SetPlayerFirstLevelEnd() { SetFlag(&HeldraAnalyticsData::FirstLevelEnd, true); }
    void SetPlayerFirstIAPSucess() { SetFlag(&HeldraAnalyticsData::FirstIAPSucess, true); }
    void SetPlayerFirstEnterGame() { SetFlag(&HeldraAnalyticsData::FirstEnterGame, true); }
    void SetPlayerUseFallBack() { SetFlag(&HeldraAnalyticsData::UseFallBack, true); }
    void SetPlayerCloseShowPiggy(bool isShow) { SetFlag(&HeldraAnalyticsData::CloseShowPiggy, isShow); }
    void SetPlayerCloseLuckRollAni(bool isShow) { SetFlag(&HeldraAnalyticsData::CloseLuckRollAni, isShow); }
    void SetPlayerAutoShowPiggy(bool isShow) { SetFlag(&HeldraAnalyticsData::AutoShowPiggy, isShow); }
    void SetPlayerLuckSkip(bool isShow) { SetFlag(&HeldraAnalyticsData::LuckSkip, isShow); }
    void SetControlOne(bool isShow) { SetFlag(&HeldraAnalyticsData::ControlOne, isShow); }
    void SetControlTwo(bool isShow) { SetFlag(&HeldraAnalyticsData::ControlTwo, isShow); }
    void SetControlThree(bool isShow) { SetFlag(&HeldraAnalyticsData::ControlThree, isShow); }

    // Level progress. A win calls UpdateSelectLevel, AddPlayerStar and AddLevelId, in that order, in one change.
    /// Keeps the selected level's best stars and uploads both records.
    void UpdateSelectLevel(const Change& change, int starNum);
    /// After the newest level, opens the next one, and the next island if it lies there.
    void AddLevelId(const Change& change);
    /// Does not save.
    void AddNewMap(int mapId);
    void AddNewDataToOpenLevel(int levelId);
    /// Has the island offer the wheel if the win has just reached its level.
    void BackToIslandOpr();
    /// The developer unlock: three stars on every level up to the given one.
    void AddTestAllLevels(int mapId, int levelId);

    // Islands, boxes and branches. A lookup gives null where there is no record.
    HeldraPlayerMapData* GetLocalMapData(int mapId);
    HeldraPlayerLevelData* GetLocalLevelData(int levelId, int mapId);
    HeldraPlayerBoxData* GetLocalBoxData(int boxId);
    int GetHaveStar(int curMapId);
    /// The id of the selected level's box, or -1.
    int CheckSelectLevelHaveBox() const;
    /// Whether the selected island's box is closed and not yet being opened. With `isGetStatus` it is being opened: it
    /// stays closed in the record, and so opens again at the next start, until PayBox.
    bool CheckBoxOpen(int boxId, bool isGetStatus);
    /// Marks the selected island's box opened and pays its content, as one change, unless it is open already. Gives
    /// whether it paid.
    bool PayBox(int boxId, const GamePropItemData& content);
    /// Opens every box that the player has passed.
    void CheckNoOpenBox();
    /// Opens the selected level's box, if it has a closed one.
    bool OpenTreasrueBox();
    /// Whether the player has reached the branch.
    bool CheckCurBranchLevelIsPlay(int branchId) const;

    // Features. A getter builds a part that is absent. Whoever changes one in place calls SavePlayerGameDataToLocal.
    std::vector<HeldraPlayerTaskData>& GetTaskList();
    /// Does not save.
    void ClearTaskList();
    /// Marks the task's reward taken: a looping task starts over.
    void TakeTask(const Change& change, int taskId, bool isLoop);
    HeldraPlayerDailyTaskData& GetDailyTask();
    void SetDailyStatus(const Change& change, bool isGet);
    HeldraPiggyBankData& GetPiggyBankData();
    void AddRewardIndexToPiggyBank(const Change& change, int index);
    HeldraSevenSignData& GetSevenSign();
    int GetCurSignDayId() { return GetSevenSign().SignDayId; }
    void SetOpenSignReward();
    /// Closes today's reward and makes `dayId` the next one.
    void SetSignDayId(const Change& change, int dayId);
    /// Starts the next week, in which each day has its next reward.
    void UpdateSevenSignData(const Change& change);
    /// Marks the day's reward taken and opens the next day, or after the week's last day the next week.
    void TakeSignDay(const Change& change, int dayId, bool isLastDay);
    HeldraShowSignData& GetShowSevenSign();
    void SetShowSevenSign(bool isShow);
    void SetShowSevenSignTime();
    HeldraPlayerKingData& GetKingPkData();
    /// These three add to the record's sum.
    void SetKingPkWin(const Change& change, float winMul);
    void SetKingPkPlay(const Change& change, int playNum);
    void SetKingWinGold(const Change& change, int winGold);
    void SetKingJPGold(int gold);
    /// Starts a PK day `dayId` rows further on, stopping at the last row.
    void SetKingPkDay(int dayId);

    // Ad pacing.
    HeldraInterADData& GetWatchADData();
    std::int64_t GetCostADTime() { return GetWatchADData().InterStartTimeStamp; }
    void SetWatchADCount(const Change& change);
    void SetWatchADAddCardCount();
    void ResetWatchADInfo();
    /// Decides IsShowCostAD and IsSeeShopCostAD.
    void SetCostAD();
    /// Whether an interstitial follows the level that has just ended. Ask before SetPassLevelInterData counts it.
    bool IsWatchInterAD();
    void SetPassLevelInterData();

    // Starting values. None of these saves.
    void SetPlayerDefaultData();
    void InitDefaultMapData(int mapId, int leveId);
    /// Builds the parts that are absent, then runs SetCostAD.
    void InitRewardTaskData();
    void InitDefaultTaskData();
    void InitDefaultDailyTaskData();
    void InitPiggyBankData();
    void InitSevenSignData();
    void InitShowSevenSignData();
    void InitKingPKData();
    void InitInterADData();

    // Files and the cloud. A record is neither saved nor uploaded while it may be standing in for the real one.
    /// Starting values, then for a known user each record's file or, without one, its cloud copy.
    void InitPlayerData(bool isNewUser);
    void LoadPlayerDataFromLocal();
    void LoadPlayerGameDataFromLocal();
    void DownNimbuPlayerInfo();
    void DownNimbuMapInfo();
    /// Fills in what an older player record lacks.
    void AddNewDataToSave();
    void SavePlayerDataToLocal();
    void SavePlayerGameDataToLocal();
    /// The one way to credit the player: runs `changes`, which pay and mark the reward as taken, and saves them to
    /// both files or neither, however the app ends. The uploads that they ask for go out once both records are whole.
    /// Gives whether the change was made: it is refused, running nothing, while the saves cannot be guarded or a
    /// download may still replace the records, and the reward then stays to be taken. Inside another change it is part
    /// of that one.
    bool SaveTogether(const std::function<void(const Change&)>& changes, std::string_view name = {});
    void UpToNimbuPlayerInfo();
    void UpToNimbuMapInfo();
    /// A download under way may still replace a record, so no change is made.
    bool IsAwaitingCloud() const { return playerState_.AwaitsAnswer() || gameState_.AwaitsAnswer(); }

    // Records from before the levels were renumbered.
    void AdaptNewMapLevel();
    void AdaptNewLevelToMap();
    /// Where the two records disagree on the player's level, the map list holds.
    void CheckMapLevelEqualsPlayerLevel();

    // Start-up.
    void NimbuAuthEffectCallBack(const std::string& userId);
    void NimbuAuthSucessCallBack();
    void LoadingCompeletedCallBack();
    /// Leaves the loading page for the island.
    void CloudClose();
    void RequestNotification();

private:
    HeldraAnalyticsData& Flags();
    void SetFlag(bool HeldraAnalyticsData::*flag, bool value);
    struct Counter {
        int* value = nullptr;
        std::string_view userProperty;
    };
    /// None for an item without a counter.
    Counter CounterOf(PropItemType item);
    void AddToCounter(int& counter, int num, std::string_view userProperty = {});
    void SelectPlayerLevel();
    void AdvanceToNextLevel();
    void StartAdDayIfNew();
    void RebuildRecords(bool isNewUser);
    /// Runs `replaceRecords`, keeping the selection if its island is on screen and is in the new records too.
    template <class Replace>
    void KeepingSelection(Replace replaceRecords);
    /// Whatever became of the map list, the player's level has to be on it.
    void OpenPlayerLevel();
    void TakePlayerRecord(HeldraPlayerData record);
    void TakeGameRecord(HeldraPlayerGameData record);
    /// Runs a change's callback; if it throws, the records are put back as they were before it.
    void RunWhole(const std::function<void()>& changes);
    /// Within SaveTogether, notes that the records are to go up at its end.
    bool IsUploadDeferred();
    template <class Record, class Take>
    void Download(std::string_view collection, RecordState& state, bool& isCompleted, Take take);
    /// Once no download is under way, takes what came in one change.
    void TakeDownloads();
    /// A player record made from starting values has only the map list to go by.
    void TakeBackStars();

    RecordState playerState_;
    RecordState gameState_;
    /// Downloaded records waiting for the other download, the player's first.
    std::array<std::function<void()>, 2> downloaded_;
    /// Boxes being opened, as island and box.
    std::set<std::pair<int, int>> openingBoxes_;
    bool isSavingTogether_ = false;
    bool isUploadAsked_ = false;
};
