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
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr std::pair<pk::Bet, std::string_view> kBetButtons[] = {
    {pk::Bet::blackPeach, "Apart/blackBtn"},
    {pk::Bet::redPeach, "Apart/redPeachSpBtn"},
    {pk::Bet::grass, "Apart/grassBtn"},
    {pk::Bet::piece, "Apart/pieceBtn"},
    {pk::Bet::black, "Bpart/bBlackBtn"},
    {pk::Bet::red, "Bpart/bRedBtn"},
    {pk::Bet::character, "Cpart/leftpart/lyellowBtn"},
    {pk::Bet::number, "Cpart/rightpart/ryellowBtn"},
    {pk::Bet::big, "Dpart/bigpart/bigBtn"},
    {pk::Bet::tie, "Dpart/tiepart/tieBtn"},
    {pk::Bet::small, "Dpart/lowpart/lowBtn"},
};

/// The covers over the bet buttons, by the letter of their group.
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
    for (const auto& [kind, path] : kBetButtons) {
        add_button_listener(InBottomArea(path), [this, bet = kind] { GuestOpr(bet); });
    }
    add_button_listener(InBottomArea("takeBtn"), [this] { OnClickTake(); });
    add_button_listener("BackGround/closeBtn", [this] { OnClickClose(); });
    InitData();
}

void GameKingView::Active() {
    UIPage::Active();
    EventManager::Add(Event::CLOSEGETREWARD, *this, &GameKingView::CloseGetReward);
}

void GameKingView::Refresh() {
    KingRobateData();
    KingJPData();
    InitKingData();
    InitMulList();
    StartBornCard();
    UpdateGold();
    UpdateRank();
}

void GameKingView::InitData() {
    takeBtn_->interactable = false;
    for (const auto& [group, cover] : kLocks) At(InBottomArea(cover)).SetActive(true);
    At("noClick").SetActive(false);
}

void GameKingView::InitKingData() {
    GamePlayManager& play = PlayMgr();
    if (TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::king)) play.SetKingPkDay(1);
    curKingDataConfig = RowOfDay(play.GetKingPkData().DayId);
    ShowFunc();
    baseGold = cell::ToInts(Constant(ConstConfigId::KingBaseGold)).at(play.GetKingPkData().RoomId - 1);
    reduceGold = baseGold;
    Get<Text>("BackGround/TopArea/showGoldPart/putGold").SetText(std::to_string(reduceGold));
}

void GameKingView::ShowFunc() {
    const std::vector<std::string_view> open = Split(curKingDataConfig.openFunc, ',');
    for (const auto& [group, cover] : kLocks) At(InBottomArea(cover)).SetActive(std::ranges::count(open, group) == 0);
}

void GameKingView::InitMulList() {
    const int played = PlayMgr().GetKingPkData().PlayNum;
    mulList = pk::Multipliers(curKingDataConfig, Constant(ConstConfigId::KingMulList), played);
}

void GameKingView::UpdateGold() {
    Get<Text>("goldArea/goldBack/goldNum").SetText(GameUtil::GoldFormat(PlayMgr().GetPlayerGoldNum()));
}

void GameKingView::OnClickClose() {
    if (reduceGold <= baseGold) return ReturnToIsland();
    PageMgr::ShowPage<GameCommonView>(CommonInfo{
        .CurBtnType = GameCommonView::BtnType::two,
        .CommonContent = "Quitting the game will lose the chance to get a huge bonus. Do you want to continue?",
        .quitCallBack = [page = Handle<GameKingView>(*this)] {
            if (page) page->QuitCallBack();
        }});
}

void GameKingView::QuitCallBack() {
    PageMgr::ShowPage<GameIsLandView>();
    PayPot({.rewardFrom = RewardFromType::KingQuit, .propItemList = {}});
    PageMgr::CloseAndDestroyPage<GameKingView>();
}

void GameKingView::ReturnToIsland() {
    PageMgr::ShowPage<GameIsLandView>();
    PageMgr::CloseAndDestroyPage<GameKingView>();
}
