/*
 * Turns the table rows of the selected level into what a round is dealt from. PrepareLevel takes
 * the map and level from PlayMgr, then sends desk cards, stock and library cards to CardMgr, while
 * the stock weights and star limits stay in this manager. CanPrepareLevel tests the same level
 * beforehand and leaves the round's data alone. The loaders here return early when their row is
 * missing, so the earlier values stay in place.
 */
#include <span>
#include <tuple>

#include "cardplay/deal/desk_layout.h"
#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/deal/level_check.h"
#include "cardplay/deal/stock_generator.h"
#include "cardplay/model/game_card_manager.h"
#include "core/events/event_manager.h"
#include "core/log/game_log.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "engine/core/strings.h"
#include "ui/pages/tip_mgr.h"

namespace {

// How many extra cards an `isInter` request passes over. With five cards in the row it adds those
// at positions 2, 3 and 4; an ordinary request adds all five.
constexpr std::size_t kExtraCardsNotForAds = 2;

// The index starts again at 0 on each call. Two groups {7, 9} and {4} therefore enter the library
// with the indices 0, 1 and 0.
void AddToLibrary(std::span<const int> faces) {
    int index = 0;
    for (int face : faces) CardMgr().AddCardDataToCardLib({.ColorNum = face, .Index = index++});
}

}  // namespace

// The log gets the exact fault, the player only a general tip. A false result means that the tip
// has already been shown.
bool GameLevelManager::CanPrepareLevel(int mapId, int levelId) const {
    const std::optional<std::string> fault = FindLevelFault(mapId, levelId);
    if (fault) {
        OrloFramework::GameLog::LogError(*fault);
        TipMgr::GetInstance().ShowTips("This level cannot be played");
    }
    return !fault;
}

void GameLevelManager::PrepareLevel() {
    // Groups that the developer has put in place are dealt as they are, so the library must not be
    // built again over them. With the switch on but no groups, the level's own library is still
    // built.
    const bool playsDeveloperLibrary = HeldraCenter::GetInstance().TESTOPENCON && !CardLibMgr().endGroupCards.empty();
    if (!playsDeveloperLibrary) CardLibMgr().InitLevelCardLib();
    // This also loads the stock weights, by way of InitHandCard and InitHandCardData.
    InitCurMapInfo(PlayMgr().selectMapId, PlayMgr().selectLevelId);
    InitGameScore();
    InitConfigCardLib();
}

void GameLevelManager::InitCurMapInfo(int mapId, int levelId) {
    const HeldraMapData* row = TableMgr::GetInstance().GetMapDataByID(mapId, levelId);
    if (!row) return;
    DeskCardLay = row->allLayers;
    // Layers count from 1 up to and including allLayers, so a row with 3 layers is read as 1, 2
    // and 3.
    for (int layer = 1; layer <= DeskCardLay; ++layer) InitDeskAllInfo(*row, layer);
    InitHandCard(row->handCard, row->handCardPos, false);
}

// Replaces the source data of the stock rather than adding to it, because InitHandCard clears that
// data first.
void GameLevelManager::InitExtraHandCards(int mapId, int levelId, bool isInter) {
    if (const HeldraMapData* row = TableMgr::GetInstance().GetMapDataByID(mapId, levelId)) {
        InitHandCard(row->addHandCard, row->addHandCardPos, isInter);
    }
}

void GameLevelManager::InitDeskAllInfo(const HeldraMapData& data, int lay) {
    for (const CardBaseData& card : ReadDeskLayer(data, lay)) CardMgr().AddSourceCardDataToDesk(lay, card);
}

void GameLevelManager::InitHandCard(std::string_view handCards, std::string_view pos, bool isInter) {
    CardMgr().ClearSourceCardDataToHand();
    const std::vector<CardBaseData> cards = ReadStock(handCards, pos);
    // The row is read whole even when its first cards are skipped, so each card keeps the Index it
    // was given there.
    for (std::size_t i = isInter ? kExtraCardsNotForAds : 0; i < cards.size(); ++i) {
        CardMgr().AddSourceCardDataToHand(cards[i].Index, cards[i]);
    }
    // The weights are loaded again with each stock, extra cards included. Whatever
    // GameUtil::AddProbability had shifted by then is lost.
    InitHandCardData();
}

// Takes the weights from the developer's fields only when both switches are on, and otherwise from
// the level's row. The values are assigned to the manager's own fields, so `row` may point at a
// local.
void GameLevelManager::InitHandCardData() {
    const HeldraCenter& center = HeldraCenter::GetInstance();
    const HeldraHandCardData developerRow{0, s1Con, s2Con, s3Con, offsCon, adds1Con, adds2Con, adds3Con, addoffsCon};
    const HeldraHandCardData* row =
        center.TESTOPEN && center.TESTOPENCON
            ? &developerRow
            : TableMgr::GetInstance().GetHandCardDataByID(PlayMgr().selectMapId, PlayMgr().selectLevelId);
    if (!row) return;
    std::tie(s1, s2, s3, offs) = std::tie(row->s1, row->s2, row->s3, row->offs);
    std::tie(adds1, adds2, adds3, addoffs) = std::tie(row->adds1, row->adds2, row->adds3, row->addoffs);
    EventManager::Trigger(Event::SHOWHANDCONTRU, WeightsText(s1, s2, s3));
}

void GameLevelManager::InitGameScore() {
    const HeldraGameConfig* row = GetGameConfig(PlayMgr().selectLevelId);
    if (!row) return;
    GameCardManager& cards = CardMgr();
    cards.curLinkType = LinkType{row->linkType};
    cards.linkStep = LinkStep{row->startLink};
    // Text that cannot be read as a boolean counts as false.
    cards.linkLoop = engine::ParseBool(row->linkLoop).value_or(false);
    std::tie(star1, star2, star3) = std::tie(row->star1, row->star2, row->star3);
}

// Chooses between the scripted cards of a first visit and the library's groups. A scripted level
// whose row is missing falls through to the groups, but its first visit is used up all the same.
void GameLevelManager::InitConfigCardLib() {
    if (const auto* script = CheckControlLevel() ? GetControlLevelConfig(PlayMgr().selectLevelId) : nullptr) {
        AddControlHandCards(script->handCards);
        AddControlCards(script->deskCards);
        CardMgr().IsControlCard = true;
        return;
    }
    // The groups go in by the order in which endGroupCards yields them, and its slot keys are not
    // passed on.
    for (const auto& [slot, group] : CardLibMgr().endGroupCards) AddToLibrary(group.cards);
}

// Answers whether this is the first visit to level 1, 2 or 3, and marks it as visited in the same
// step. The first call for level 2 sets its flag and returns true, the next returns false. Call it
// just once per preparation: a second call would deny the script. Each level has its own flag, so
// the order of play does not matter.
bool GameLevelManager::CheckControlLevel() {
    GamePlayManager& player = PlayMgr();
    const int level = player.selectLevelId;
    if (level == 1 && !player.GetControlOne()) {
        player.SetControlOne(true);
    } else if (level == 2 && !player.GetControlTwo()) {
        player.SetControlTwo(true);
    } else if (level == 3 && !player.GetControlThree()) {
        player.SetControlThree(true);
    } else {
        return false;
    }
    return true;
}

void GameLevelManager::AddControlCards(std::string_view cards) {
    AddToLibrary(cell::ToInts(cards));
}

// Scripted stock faces go to CardMgr's own list, not into the library where AddControlCards puts
// the scripted desk faces.
void GameLevelManager::AddControlHandCards(std::string_view cards) {
    for (int face : cell::ToInts(cards)) CardMgr().AddControlCards(face);
}
