/*
 * Loads, repairs, saves and uploads the two records, playerInfo and playerGameData. A start builds
 * starting values and then replaces them from the local files; a missing file leads to a download
 * from the cloud. Downloaded records wait in downloaded_ until no read is under way, then
 * TakeDownloads puts them in place within one change. SaveTogether refuses changes while the cloud
 * is awaited, rolls both records back on an exception and sends postponed uploads at the end.
 * playerState_ and gameState_ decide whether a file or cloud copy may be overwritten.
 */
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "core/game_const_config.h"
#include "core/heldra_center.h"
#include "core/util/time_util.h"
#include "data/progress/game_play_manager.h"
#include "data/progress/map_list.h"
#include "data/progress/starting_values.h"
#include "data/records/record_document.h"
#include "data/records/record_limits.h"
#include "data/storage/storage_tool.h"
#include "data/util/island_levels.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "services/cloud/nimbu_util.h"
#include "services/zal/zal_config.h"

using OrloFramework::NimbuUtil;

namespace {

constexpr std::string_view kPlayerCollection = "HldUsers";
constexpr std::string_view kGameCollection = "UsersMapData";

std::string CurrentUserId() {
    // value_or evaluates its argument even when there is a current user, so ZAL_UID() is called
    // each time.
    return NimbuUtil::CurrentUser().value_or(OrloFramework::ZAL::ZALConfig::ZAL_UID());
}

template <class Record>
std::optional<Record> ReadFile(RecordState& state) {
    Record record;
    const bool isLoaded = StorageTool::LoadClassFromLocal(record);
    // Set for a missing file too: from here on MaySave() lets the record in memory be written.
    state.isFileRead = true;
    if (isLoaded) return record;
    state.wasFileMissing = true;
    return std::nullopt;
}

}  // namespace

// Runs replaceRecords, which may move the selection to the player's furthest level, and puts the
// old selection back if an island is open and still has a map record afterwards.
template <class Replace>
void GamePlayManager::KeepingSelection(Replace replaceRecords) {
    const int mapId = selectMapId, levelId = selectLevelId;
    replaceRecords();
    // The island on screen and the level being played stay selected, or a win would count for another level.
    if (HeldraCenter::GetInstance().IsEnterIsland && GetLocalMapData(mapId)) {
        selectMapId = mapId;
        selectLevelId = levelId;
    }
}

void GamePlayManager::InitPlayerData(bool isNewUser) {
    // The cloud is not waited for then: AwaitsDownload() is false even if a file turns out to be
    // missing.
    if (isNewUser) playerState_.isCloudKnown = gameState_.isCloudKnown = true;
    // After a late report the files hold what has been played meanwhile, also by a new user.
    KeepingSelection([&] { RebuildRecords(isNewUser && !playerState_.isFileRead); });
}

// The order matters. The map and task steps read playerInfo, so the player's defaults come first,
// and the player's file is loaded before the game's because TakeGameRecord compares its levels
// with playerInfo.
void GamePlayManager::RebuildRecords(bool isNewUser) {
    // Closes MaySave() and MayUpload(), so that a save called while starting values are in memory
    // cannot overwrite stored progress.
    playerState_.isFileRead = gameState_.isFileRead = false;
    SetPlayerDefaultData();
    SelectPlayerLevel();
    InitDefaultMapData(playerInfo.PlayerMapId, playerInfo.PlayerLevelId);
    InitRewardTaskData();
    if (isNewUser) return;
    LoadPlayerDataFromLocal();
    LoadPlayerGameDataFromLocal();
}

void GamePlayManager::SetPlayerDefaultData() {
    // The version outlives the reset: it is moved out before the record is replaced and put back
    // afterwards.
    auto version = std::move(playerInfo.PlayerVersion);
    playerInfo = NewPlayerRecord(CurrentUserId());
    playerInfo.PlayerVersion = std::move(version);
}

void GamePlayManager::InitDefaultMapData(int mapId, int leveId) {
    // Replaces the maps only; the other parts of playerGameData stay as they are.
    playerGameData.MapDatas = {NewMapRecord(mapId)};
    playerGameData.MapDatas.front().LevelDatas = {NewLevelRecord(leveId)};
}

void GamePlayManager::InitRewardTaskData() {
    AddAbsentFeatures(playerGameData);
    if (playerGameData.UserId.empty()) playerGameData.UserId = playerInfo.UserId;
    SetCostAD();
}

void GamePlayManager::LoadPlayerDataFromLocal() {
    auto record = ReadFile<HeldraPlayerData>(playerState_);
    if (record) TakePlayerRecord(std::move(*record));
    // A file that this run made from starting values does not end the wait for the cloud copy.
    if (!record || playerState_.AwaitsDownload()) DownNimbuPlayerInfo();
}

void GamePlayManager::LoadPlayerGameDataFromLocal() {
    auto record = ReadFile<HeldraPlayerGameData>(gameState_);
    if (record) {
        TakeGameRecord(std::move(*record));
    } else {
        // The player's file may have been read although this one is missing. With the player at
        // level 12 and only the starting map here, level 12 still needs a record.
        OpenPlayerLevel();
        SetCostAD();
    }
    if (!record || gameState_.AwaitsDownload()) DownNimbuMapInfo();
}

namespace {

/// How long a read of the cloud's copy is waited for before it counts as failed.
constexpr double kDownloadBound = 30;

/// The first of a download's answers; a later one, or one after the bound, is ignored.
template <class Handle>
auto FirstAnswer(std::shared_ptr<bool> isAnswered, Handle handle) {
    return [isAnswered, handle](auto&&... args) {
        if (!std::exchange(*isAnswered, true)) handle(std::forward<decltype(args)>(args)...);
    };
}

// The callback is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle.
engine::Routine FailAfterBound(std::function<void(const std::string&)> fail) {
    const double end = engine::Time::UnscaledNow() + kDownloadBound;
    co_await engine::Until([end] { return engine::Time::UnscaledNow() >= end; });
    fail("no answer in time");
}

}  // namespace

template <class Record, class Take>
void GamePlayManager::Download(std::string_view collection, RecordState& state, bool& isCompleted, Take take) {
    // Without an id there is no document to ask for, and nothing is counted as under way.
    if (playerInfo.UserId.empty()) return;
    ++state.downloadsUnderWay;
    // Remembers the count at the start. If two reads begin at 0 and the first answer makes it 1,
    // the second sees 1 != 0 and its record is dropped.
    const auto isOvertaken = [&state, taken = state.downloadsTaken] { return state.downloadsTaken != taken; };
    const auto onRecord = [this, &state, isOvertaken, take](Record record) {
        // Lowered for a dropped answer too, because TakeDownloads waits for both counts to reach
        // zero.
        --state.downloadsUnderWay;
        if (!isOvertaken()) {
            ++state.downloadsTaken;
            // Known once taken: until then nothing may be uploaded over it.
            downloaded_[std::is_same_v<Record, HeldraPlayerData> ? 0 : 1] = [&state, take, record]() {
                state.isCloudKnown = true;
                take(record);
            };
        }
        TakeDownloads();
    };
    const auto onFailure = [this, &state, &isCompleted, isOvertaken](const std::string& reason) {
        --state.downloadsUnderWay;
        if (!isOvertaken()) {
            isCompleted = false;
            // With no document there is nothing to overwrite, so the cloud counts as known.
            // Another failure leaves this as it was, and after a missing file MayUpload() then
            // stays false.
            if (reason == NimbuUtil::kNoDocument) state.isCloudKnown = true;
        }
        TakeDownloads();
    };
    // A read that never answers would hold every change back, so it fails after a while, as a failed read does.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto onTimeOut = [onFailure, collection = std::string(collection)](const std::string& reason) {
        engine::LogError(fmt::format("The cloud's copy of {} is not waited for any more: {}", collection, reason));
        onFailure(reason);
    };
    // The time-out and both callbacks share one flag, so just one of the three lowers
    // downloadsUnderWay and a read is never counted off twice.
    engine::StartRoutine(*this, FailAfterBound(FirstAnswer(isAnswered, onTimeOut)));
    NimbuUtil::NimbuStore_GetDocumentData<Record>(collection, playerInfo.UserId,
                                                  engine::WhileAlive(*this, FirstAnswer(isAnswered, onRecord)),
                                                  engine::WhileAlive(*this, FirstAnswer(isAnswered, onFailure)));
}

void GamePlayManager::TakeDownloads() {
    if (playerState_.downloadsUnderWay > 0 || gameState_.downloadsUnderWay > 0) return;
    // Emptied before the change starts: SaveTogether calls back here while downloaded_ holds
    // anything, which would recurse without end. The copy in takes lets a refused change put them
    // back.
    const auto takes = std::exchange(downloaded_, {});
    if (!takes[0] && !takes[1]) return;
    // Both records are replaced in one change, and no change has been made since the start that they could undo.
    // If the journal refuses it, they wait for the next change, which takes them first.
    const bool isTaken = SaveTogether([&](const Change&) {
        KeepingSelection([&] {
            // Slot 0, the player's record, goes first, because taking the game's record reads
            // playerInfo and may correct it.
            for (const auto& take : takes) {
                if (take) take();
            }
        });
    });
    if (!isTaken) downloaded_ = takes;
}

void GamePlayManager::DownNimbuPlayerInfo() {
    Download<HeldraPlayerData>(kPlayerCollection, playerState_, isPlayerDataCompeleted, [this](auto record) {
        TakePlayerRecord(std::move(record));
        // The level in the new record may have no entry yet among the maps in memory.
        OpenPlayerLevel();
        SavePlayerDataToLocal();
    });
}

void GamePlayManager::DownNimbuMapInfo() {
    Download<HeldraPlayerGameData>(kGameCollection, gameState_, isGameDataCompeleted, [this](auto record) {
        TakeGameRecord(std::move(record));
        SavePlayerGameDataToLocal();
    });
}

void GamePlayManager::TakePlayerRecord(HeldraPlayerData record) {
    playerInfo = std::move(record);
    isPlayerDataCompeleted = true;
    ClampToLimits(playerInfo);
    AddNewDataToSave();
    AdaptNewMapLevel();
}

// Levels are renumbered before the last one is compared with playerInfo, and the player's level is
// opened only after that comparison may have changed it. Stars are counted last, over the finished
// maps.
void GamePlayManager::TakeGameRecord(HeldraPlayerGameData record) {
    playerGameData = std::move(record);
    isGameDataCompeleted = true;
    ClampToLimits(playerGameData);
    SelectPlayerLevel();
    AdaptNewLevelToMap();
    CheckMapLevelEqualsPlayerLevel();
    OpenPlayerLevel();
    InitRewardTaskData();
    TakeBackStars();
}

void GamePlayManager::TakeBackStars() {
    // A player's record that has been taken brings its own total. Otherwise the total is rebuilt
    // from the levels and only ever raised: levels with 2, 3 and 1 stars lift a total of 0 to 6.
    if (isPlayerDataCompeleted) return;
    int stars = 0;
    for (const HeldraPlayerMapData& map : playerGameData.MapDatas) {
        for (const HeldraPlayerLevelData& level : map.LevelDatas) stars += level.StarNum;
    }
    if (stars <= playerInfo.TotalStarNum) return;
    playerInfo.TotalStarNum = stars;
    SavePlayerDataToLocal();
}

void GamePlayManager::AddNewDataToSave() {
    // The version is replaced each time, the other fields only when empty.
    playerInfo.PlayerVersion = GameConstConfig::VersionStr;
    if (playerInfo.UserId.empty()) playerInfo.UserId = CurrentUserId();
    if (playerInfo.PlayerName.empty()) playerInfo.PlayerName = kGuestName;
    if (playerInfo.UpdateTime.empty()) playerInfo.UpdateTime = TimeUtil::LocalTimeText();
}

void GamePlayManager::AdaptNewMapLevel() {
    // The island is derived from the level, so a stored PlayerMapId that disagrees with it is
    // overwritten.
    playerInfo.PlayerMapId = IslandOfLevel(playerInfo.PlayerLevelId);
    SelectPlayerLevel();
}

void GamePlayManager::AdaptNewLevelToMap() {
    MoveRenumberedLevels(playerGameData.MapDatas);
}

void GamePlayManager::CheckMapLevelEqualsPlayerLevel() {
    const MapList& maps = playerGameData.MapDatas;
    if (maps.empty() || maps.back().LevelDatas.empty()) return;
    // The maps win over the player's record in both directions: a last level of 14 turns a player
    // level of 12 or 16 into 14. This relies on the last entry being the furthest level.
    const int lastLevel = maps.back().LevelDatas.back().LevelId;
    if (lastLevel == playerInfo.PlayerLevelId) return;
    playerInfo.PlayerLevelId = lastLevel;
    AdaptNewMapLevel();
    SavePlayerDataToLocal();
}

void GamePlayManager::SelectPlayerLevel() {
    selectMapId = playerInfo.PlayerMapId;
    selectLevelId = playerInfo.PlayerLevelId;
}

void GamePlayManager::OpenPlayerLevel() {
    // Changes memory only; saving is left to the caller.
    if (GetLocalLevelData(playerInfo.PlayerLevelId, playerInfo.PlayerMapId)) return;
    OpenLevelsUpTo(playerGameData.MapDatas, playerInfo.PlayerLevelId);
}

void GamePlayManager::SavePlayerDataToLocal() {
    if (!playerState_.MaySave()) return;
    // Stamped after the check, so a save that is not allowed leaves the old time in place.
    playerInfo.UpdateTime = TimeUtil::LocalTimeText();
    StorageTool::SaveClassToLocal(playerInfo);
}

void GamePlayManager::SavePlayerGameDataToLocal() {
    if (gameState_.MaySave()) StorageTool::SaveClassToLocal(playerGameData);
}

void GamePlayManager::RunWhole(const std::function<void()>& changes) {
    HeldraPlayerData player = playerInfo;
    HeldraPlayerGameData game = playerGameData;
    try {
        changes();
    } catch (...) {
        // A change that throws halfway would leave a reward paid and open: the records go back as they were.
        playerInfo = std::move(player);
        playerGameData = std::move(game);
        // Passed on so that SaveTogether can clear its flags.
        throw;
    }
}

// Returns false without running the changes while the cloud is awaited or while downloaded records
// cannot be put in place. The caller then has to treat the change as not made.
bool GamePlayManager::SaveTogether(const std::function<void(const Change&)>& changes, std::string_view name) {
    const Change change;
    const auto run = [&] { changes(change); };
    // A change inside another is part of it, and goes to the journal all the same for its name.
    if (isSavingTogether_) return StorageTool::SaveTogether(run, name);
    if (IsAwaitingCloud()) {
        engine::LogWarning("A change waits for the cloud's copy of the records");
        return false;
    }
    if (downloaded_[0] || downloaded_[1]) {
        TakeDownloads();
        if (downloaded_[0] || downloaded_[1]) return false;
    }
    isSavingTogether_ = true;
    bool isMade = false;
    try {
        isMade = StorageTool::SaveTogether([&] { RunWhole(run); }, name);
    } catch (...) {
        // A flag left set would make later changes look nested and hold their uploads back.
        isSavingTogether_ = isUploadAsked_ = false;
        throw;
    }
    // Cleared before the uploads, or IsUploadDeferred() would postpone them again.
    isSavingTogether_ = false;
    // Reads the request and clears it in one step. Both records are then offered for upload,
    // whichever was asked for, and each is still subject to its own MayUpload().
    if (!std::exchange(isUploadAsked_, false)) return isMade;
    UpToNimbuPlayerInfo();
    UpToNimbuMapInfo();
    return isMade;
}

bool GamePlayManager::IsUploadDeferred() {
    // A request once noted survives later calls in the same change, so several requests end in one
    // upload at the end.
    isUploadAsked_ = isUploadAsked_ || isSavingTogether_;
    return isSavingTogether_;
}

void GamePlayManager::UpToNimbuPlayerInfo() {
    // IsUploadDeferred() stands last because it notes a request; the earlier tests keep it from
    // noting one that could not be sent.
    if (playerInfo.UserId.empty() || !playerState_.MayUpload() || IsUploadDeferred()) return;
    NimbuUtil::NimbuStore_SetData(kPlayerCollection, playerInfo.UserId, playerInfo);
}

void GamePlayManager::UpToNimbuMapInfo() {
    if (playerInfo.UserId.empty() || !gameState_.MayUpload() || IsUploadDeferred()) return;
    NimbuUtil::NimbuStore_SetData(kGameCollection, playerInfo.UserId, playerGameData);
}
