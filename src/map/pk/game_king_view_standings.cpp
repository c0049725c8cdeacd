/*
 * Runs the jackpot display and the leaderboard of GameKingView. Update drives two clocks: one
 * moves the shown pool a step, the other rebuilds the ranking. A rebuild clears the old rows,
 * makes robots around the player's winnings, adds the player, ranks the list and copies one row
 * per entry.
 */
#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "map/pk/game_king_view.h"
#include "map/pk/game_robate_item.h"

using namespace engine;

namespace {

constexpr std::string_view kRankRows = "RankArea/rankScroll/Viewport/Content";
constexpr float kPlaces = 20;

std::string RobotName(int robotId) {
    const HeldraKingRobateConfig* row = LevelMgr().GetKingRobateConfig(robotId);
    if (!row) throw std::runtime_error("no name for PK robot " + std::to_string(robotId));
    return row->name;
}

}  // namespace

void GameKingView::Update(float deltaTime) {
    // jackpot_ is empty until KingJPData has run, and the pool stands still until then.
    if (jackpot_ && poolClock_.Tick(deltaTime, jackpot_->JPTime)) UPdateSaveGold();
    RefreshRobateTime(deltaTime);
}

void GameKingView::KingJPData() {
    poolClock_ = {};
    jackpot_ = pk::JackpotSettings(Constant(ConstConfigId::KingJP));
    // A stored pool of 0 counts as not started; another value carries on from where it was.
    if (PlayMgr().GetKingPkData().KingJPChangeGold == 0) PlayMgr().SetKingJPGold(jackpot_->JPGoldPool);
    ShowSaveGold();
}

void GameKingView::UPdateSaveGold() {
    PlayMgr().SetKingJPGold(pk::DriftPool(GameUtil::Random(), *jackpot_, PlayMgr().GetKingPkData().KingJPChangeGold));
    ShowSaveGold();
}

void GameKingView::ShowSaveGold() {
    const int pool = PlayMgr().GetKingPkData().KingJPChangeGold;
    Get<Text>("BackGround/TopArea/box/saveGold").SetText(GameUtil::GoldFormat(pool));
}

void GameKingView::KingRobateData() {
    const std::vector<int> settings = cell::ToInts(Constant(ConstConfigId::KingRobateUpdate), '|');
    robateBase = settings.at(0);
    // SecondsClock counts seconds, so a setting of 5 becomes 300.
    updateRobateTime = SaturateToInt(std::int64_t{settings.at(1)} * 60);
}

void GameKingView::RefreshRobateTime(float deltaTime) {
    // An empty list holds the clock, so the first ranking has to come from a direct call to
    // UpdateRank.
    if (!robateList.empty() && rankClock_.Tick(deltaTime, updateRobateTime)) UpdateRank();
}

void GameKingView::UpdateRank() {
    ClearRobate();
    AddRobateData();
    pk::Rank(robateList);
    int myPos = 0;
    for (const pk::RobateData& entry : robateList) {
        Node& row = At("RankArea/rankItem").CopyTo(At(kRankRows));
        row.SetActive(true);
        row.Add<GameRobateItem>().InitData(entry);
        if (entry.CurRobateType == pk::RobateType::my) myPos = entry.RobateRankId;
    }
    // Scrolls by the player's place: place 5 gives 0.75 and place 20 gives 0.
    Get<ScrollView>("RankArea/rankScroll").SetNormalizedPosition({0, (kPlaces - static_cast<float>(myPos)) / kPlaces});
}

void GameKingView::ClearRobate() {
    robateList.clear();
    At(kRankRows).DestroyChildren();
}

void GameKingView::AddRobateData() {
    const int won = PlayMgr().GetKingPkData().KingWinGold;
    // Robots get multiples of the base, so a base of 0 would leave them all without gold.
    const int base = won != 0 ? won : robateBase;
    robateList = pk::MakeRobots(GameUtil::Random(), Constant(ConstConfigId::KingRobate), base, RobotName);
    // The type and robotId keep their defaults, which mark the entry as the player's.
    robateList.push_back({.RobateGold = won, .RobateName = PlayMgr().playerInfo.PlayerName});
}
