/*
 * Runs a card game in which each turned card wins a prize until the bomb comes up. Refresh loads
 * the island's prize pool, draws the bomb's turn and deals the cards. ClickBoxCard then either
 * moves a prize from the pool to won_ or ends the game. The end runs through EndBoxGame, Explode
 * and Leave, each started by a timer or an animation of the one before, and the winnings are paid
 * only in Leave.
 */
#include "features/treasure/game_treasure_box_view.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "cardplay/card/card.h"
#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/anim/rig.h"
#include "engine/input/input.h"
#include "features/treasure/box_reward.h"
#include "map/path/placement.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

constexpr Vec2 kDealFrom{0, -650};
constexpr float kSecondsBetweenCards = 0.1f;
constexpr float kFlipSeconds = 0.2f;
constexpr float kFuseSeconds = 0.5f;
constexpr float kSecondsAfterBlast = 1;

Vec2 CardPlace(int number) {
    const HeldraBoxRewardPosConfig* row = LevelMgr().GetBoxRewardPosConfig(number);
    // The table needs a row for each number from 1 to kCardCount, and a gap stops the deal with an
    // error that names the row.
    if (!row) throw std::runtime_error(fmt::format("HeldraBoxRewardPosConfig has no row {}", number));
    return ParsePoints(row->pos).at(0);
}

}  // namespace

void GameTreasureBoxView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(boxRoot, "AdaptScreen/BoxInfo");
    Bind(noClick, "NoClick");
    Bind(boxTips, "AdaptScreen/BoxTips");
    Bind(bombSpine, "AdaptScreen/bombSpine");
    add_button_listener("AdaptScreen/BoxTips/Image/Btn_Skip", [this] { CloseTips(); });
    noClick->SetActive(true);
    bombSpine->SetActive(false);
    At("AdaptScreen/BOOM").SetActive(false);
}

void GameTreasureBoxView::Active() {
    UIPage::Active();
    EventManager::Add(Event::ENDBOXGAME, *this, &GameTreasureBoxView::EndBoxGame);
    EventManager::Add(Event::CLICKBOXCARD, *this, &GameTreasureBoxView::ClickBoxCard);
}

void GameTreasureBoxView::Refresh() {
    const int mapId = PlayMgr().selectMapId;
    // Without a row for the island the pool stays empty, and the first card turned is the bomb.
    if (const auto* island = LevelMgr().GetGameLevelData(mapId)) boxReward = ParseItems(island->ranBoxReward);
    bombPos = GetRandomBombPos(Data<std::string>(0));
    const float dealSeconds = CreateBoxInfo();
    ShowBoxTips();
    // Waits exactly as long as the last card's deal time, which CreateBoxInfo returns.
    TimerMgr::Instance().AddTimer(*this, TimerName::kBoxTime, dealSeconds, [this] { BoxAniCompeleted(); });
    Analytics::GameBoxNumAnalytics(mapId, Data<int>(1), bombPos);
}

void GameTreasureBoxView::Update(float) {
    // Runs on every frame of a touch, so CloseTips has to bear repeated calls.
    if (Input::IsTouching()) CloseTips();
}

void GameTreasureBoxView::Hide() {
    UIPage::Hide();
    ClearObj();
}

void GameTreasureBoxView::ClearObj() {
    boxReward.clear();
    won_.clear();
    clickNum = 0;
}

int GameTreasureBoxView::GetRandomBombPos(std::string_view rule) {
    const std::vector<int> bounds = cell::ToInts(rule);
    // A single number fixes the bomb's turn, while two are the bounds of a draw. An empty rule
    // makes at() throw.
    return bounds.size() == 1 ? bounds[0] : GameUtil::Draw(bounds.at(0), bounds.at(1));
}

float GameTreasureBoxView::CreateBoxInfo() {
    float seconds = 0;
    for (int number = 1; number <= kCardCount; ++number) {
        auto model = GameUtil::CreateCardBaseData(0, CardBaseData::CardArea::DeskArea, true);
        model->IsCommonGame = false;
        model->CardProp = CardBaseData::CardPropType::box;
        model->CardSourcePos = CardPlace(number);
        // The model is given away here, so its fields have to be set before this line.
        Card& card = GameUtil::CreateCard(std::move(model));
        card.PlaceUnder(*boxRoot);
        card.SetCardClick(true);
        seconds += kSecondsBetweenCards;
        // The time grows by 0.1 seconds per card, so the third gets 0.3 and the cards arrive one
        // after another.
        card.DoMoveLicense(kDealFrom, seconds);
    }
    return seconds;
}

void GameTreasureBoxView::ShowBoxTips() {
    const bool isFirstGame = !PlayMgr().playerInfo.PlayerIsOpenBox;
    boxTips->SetActive(isFirstGame);
    if (isFirstGame) PlayMgr().ShowBoxTips();
}

// With bombPos 4, three cards pay and the fourth is the bomb. With only two prizes in the pool,
// the third card is the bomb already.
void GameTreasureBoxView::ClickBoxCard(Card& card) {
    // Only the bomb ends the game, so it comes no later than the last card or the end of the pool.
    if (++clickNum < std::min(bombPos, kCardCount) && !boxReward.empty()) {
        PayCard(card);
    } else {
        card.ShowBombCard();
        EndBoxGame();
    }
    // The flip comes last, so that the card already carries its prize or bomb when it turns.
    card.DoFlipCard(false, kFlipSeconds);
}

void GameTreasureBoxView::PayCard(Card& card) {
    // The pool must not be empty here, which ClickBoxCard checks before the call.
    const auto drawn = boxReward.begin() + GameUtil::Random().Range(0, static_cast<int>(boxReward.size()));
    // Copied before the erase, which makes the iterator invalid. Taking the prize out of the pool
    // means that each entry can be won only once.
    const PropItem prize = *drawn;
    boxReward.erase(drawn);
    card.UpdateBoxCardInfo(prize.ItemId, prize.ItemNum);
    won_.push_back(prize);
    // This sum feeds the analytics report. The payment is made from won_.
    if (prize.ItemId == PropItemType::Gold) totalGold = SaturatingAdd(totalGold, prize.ItemNum);
}

void GameTreasureBoxView::EndBoxGame() {
    // Switched on before the fuse starts, to keep further cards from being turned while the ending
    // plays.
    noClick->SetActive(true);
    Analytics::GameVirtualCurrency("earn", "box_random", totalGold, "-1");
    TimerMgr::Instance().AddTimer(*this, TimerName::kEndBoxGame, kFuseSeconds, [this] { Explode(); });
}

void GameTreasureBoxView::Explode() {
    bombSpine->SetActive(true);
    bombSpine->Get<Rig>().Play("hecheng", [this] {
        // The name kEndBoxGame is free again, because the fuse timer that used it has already
        // fired.
        TimerMgr::Instance().AddTimer(*this, TimerName::kEndBoxGame, kSecondsAfterBlast, [this] { Leave(); });
    });
}

void GameTreasureBoxView::Leave() {
    // The winnings and the box id are taken into locals first, since closing the page destroys it
    // along with its data. Nothing after the close may touch a member.
    const GamePropItemData won{RewardFromType::Box, std::move(won_)};
    const int boxId = Data<int>(1);
    PageMgr::CloseAndDestroyPage<GameTreasureBoxView>();
    PayBoxAndShow(boxId, won);
}
