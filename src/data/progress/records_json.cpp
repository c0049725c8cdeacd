/*
 * Copies both live records into one JSON object, including changes not saved yet.
 */
#include "data/progress/records_json.h"

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/records/record_document.h"

nlohmann::json RecordsAsJson() {
    return {{"player", PlayMgr().playerInfo}, {"game", PlayMgr().playerGameData}};
}
