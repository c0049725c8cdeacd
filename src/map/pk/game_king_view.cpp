/*
 * Sets up the PK page for the current day and handles leaving it. Awake wires the buttons and
 * locks everything; Refresh then loads the day's row, opens the bet groups that it names and deals
 * the first card. The row and the base stake set here are what the betting round works from.
 * Leaving depends on whether a pot above the base stake is waiting.
 */
#include "map/pk/game_king_view.h"

#include <algorithm>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/core/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/dialogs/game_common_view.h"
#include "features/tasks/game_task_manager.h"
#include "map/island/game_island_view.h"
#include "map/pk/bet_buttons.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// The covers that take the taps of a closed group, by its letter.
constexpr std::pair<std::string_view, std::string_view> kLocks[] = {{"A", "Apart/aLock"},
                                                                    {"B", "Bpart/bLock"},
                                                                    {"C", "Cpart/leftpart/llock"},
                                                                    {"C", "Cpart/rightpart/rlock"},
                                                                    {"D", "Dpart/dLock"}};

std::string InBottomArea(std::string_view path) {
    return std::string("BackGround/BottomArea/").append(path);
}

const HeldraKingDataConfig& RowOfDay(int dayId) {
    if (const auto* row = LevelMgr().GetKingDataConfig(dayId)) return *row;
    for (const auto& row : LevelMgr().GetAllKingDataConfig()) {
        if (row.id <= dayId) return row;
    }
    throw std::runtime_error("no row for PK day " + std::to_string(dayId));
}

}  // namespace

const std::string& GameKingView::Constant(ConstConfigId id) {
    const HeldraConstConfig* row = LevelMgr().GetConstConfig(id);
    if (!row) throw std::runtime_error("PK needs constant " + std::to_string(static_cast<int>(id)));
    return row->constValue;
}

void GameKingView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(takeBtn_, InBottomArea("takeBtn"));
    add_button_listener("BackGround/CenterArea/betBtn", [this] { OnClickBet(); });
    for (const pk::BetButton& bet : pk::kBetButtons) {
        // Each listener keeps its own copy of the kind, so one method serves all the bet buttons.
        add_button_listener(InBottomArea(bet.path), [this, kind = bet.kind] { GuestOpr(kind); });
    }
    add_button_listener(InBottomArea("takeBtn"), [this] { OnClickTake(); });
    add_button_listener("BackGround/closeBtn", [this] { OnClickClose(); });
    // Needs takeBtn_, so it follows the binding above.
    InitData();
}

void GameKingView::Active() {
    UIPage::Active();
    EventManager::Add(Event::CLOSEGETREWARD, *this, &GameKingView::CloseGetReward);
}

void GameKingView::Refresh() {
    KingRobateData();
    KingJPData();
    // Has to precede InitMulList and StartBornCard, which read the multipliers and the start card
    // from the row that it loads.
    InitKingData();
    InitMulList();
    StartBornCard();
    UpdateGold();
    UpdateRank();
}

void GameKingView::InitData() {
    takeBtn_->interactable = false;
    // Every group stays covered until ShowFunc has read which ones the day opens.
    for (const auto& [group, cover] : kLocks) At(InBottomArea(cover)).SetActive(true);
    At("noClick").SetActive(false);
}

void GameKingView::InitKingData() {
    GamePlayManager& play = PlayMgr();
    // Comes before DayId is read, since that number picks the row for the whole page.
    if (TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::king)) play.SetKingPkDay(1);
    curKingDataConfig = RowOfDay(play.GetKingPkData().DayId);
    ShowFunc();
    // Rooms count from 1: with "100,500,1000", room 2 has a base of 500. A room of 0 or one past
    // the end of the list throws.
    baseGold = cell::ToInts(Constant(ConstConfigId::KingBaseGold)).at(play.GetKingPkData().RoomId - 1);
    // Equal amounts mean that there is no pot yet, which is what OnClickClose tests.
    reduceGold = baseGold;
    Get<Text>("BackGround/TopArea/showGoldPart/putGold").SetText(std::to_string(reduceGold));
}

void GameKingView::ShowFunc() {
    const std::vector<std::string_view> open = Split(curKingDataConfig.openFunc, ',');
    // With "A,C" in the row, the cover of A and both covers of C go away, while those of B and D
    // stay.
    const auto isOpen = [&open](std::string_view group) { return std::ranges::count(open, group) > 0; };
    for (const auto& [group, cover] : kLocks) At(InBottomArea(cover)).SetActive(!isOpen(group));
    for (const pk::BetButton& bet : pk::kBetButtons) ShowBet(bet, isOpen(bet.group));
}

// A closed bet shows its own lock in place of its payout, so that it reads as no offer, and does not answer.
void GameKingView::ShowBet(const pk::BetButton& bet, bool open) {
    Node& button = At(InBottomArea(bet.path));
    button.Get<Button>().interactable = open;
    button.At("closed").SetActive(!open);
    button.At("payout").SetActive(open);
    // These texts lie beside their buttons, not inside them, so they have to be hidden separately.
    if (!bet.odds.empty()) At(InBottomArea(bet.odds)).SetActive(open);
}

void GameKingView::InitMulList() {
    const int played = PlayMgr().GetKingPkData().PlayNum;
    // The list depends on the number of games played, so it is made anew with each Refresh.
    mulList = pk::Multipliers(curKingDataConfig, Constant(ConstConfigId::KingMulList), played);
}

void GameKingView::UpdateGold() {
    Get<Text>("goldArea/goldBack/goldNum").SetText(GameUtil::GoldFormat(PlayMgr().GetPlayerGoldNum()));
}

void GameKingView::OnClickClose() {
    // With a base of 100, a stake of 100 leaves at once, while a pot of 250 asks first.
    if (reduceGold <= baseGold) return ReturnToIsland();
    // The callback holds a handle instead of `this`, since the page may be gone by the time the
    // player answers.
    PageMgr::ShowPage<GameCommonView>(CommonInfo{
        .CurBtnType = GameCommonView::BtnType::two,
        .CommonContent = "Quitting the game will lose the chance to get a huge bonus. Do you want to continue?",
        .quitCallBack = [page = Handle<GameKingView>(*this)] {
            if (page) page->QuitCallBack();
        }});
}

void GameKingView::QuitCallBack() {
    PageMgr::ShowPage<GameIsLandView>();
    // Must run while this page still exists, because the pot is kept in its members.
    TakePot({.rewardFrom = RewardFromType::KingQuit, .propItemList = {}});
    // Comes last, as no member may be used once the page is destroyed.
    PageMgr::CloseAndDestroyPage<GameKingView>();
}

// Pays nothing, so it is only for leaving without a pot. Being static, it does not depend on the
// page that it destroys.
void GameKingView::ReturnToIsland() {
    PageMgr::ShowPage<GameIsLandView>();
    PageMgr::CloseAndDestroyPage<GameKingView>();
}
