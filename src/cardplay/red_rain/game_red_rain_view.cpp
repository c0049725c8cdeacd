/*
 * Runs the card rain from the first wave to the win page. Active launches a wave and starts the
 * countdown; Update then starts queued falls and flights and asks for further waves, until the
 * countdown calls EndRain, which schedules PayOut and HandOver. Catches come in as events, and the
 * number of cards in the manager's red hand decides both the next slot and the pay. Refresh must
 * have set result_ before the pay, as it names the payment and carries the gold to the win page.
 */
#include "cardplay/red_rain/game_red_rain_view.h"

#include <algorithm>
#include <array>

#include "cardplay/card/card.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/level_page/desk_scenery.h"
#include "cardplay/level_page/game_time_process.h"
#include "cardplay/level_page/page_parts.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/result/win_record.h"
#include "cardplay/round/payouts.h"
#include "cardplay/round/result_hand_off.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/sound/sound_mgr.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/settings/game_setting_view.h"
#include "features/shop/game_shop_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

constexpr float kSlotSpacing = 46;
/// Later cards share this slot, and from that many on their number shows.
constexpr int kLastSlot = 24;
constexpr float kRowShadow = 0.6f;
// Both count from the end of the countdown.
constexpr float kPayOutDelay = 3;
// Must stay above kPayOutDelay, because HandOver adds the payout_ that PayOut works out. The two
// seconds between them also leave room for the fade of the caught cards.
constexpr float kHandOverDelay = 5;
constexpr float kFadeSeconds = 0.5f;

int CaughtCount() {
    return static_cast<int>(CardMgr().GetAllCardsByRedHandCard().size());
}

}  // namespace

void GameRedRainView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(launchArea_, "AdaptScreen/LaunchCard");
    Bind(handArea_, "AdaptScreen/HandCardArea/addHandCard");
    // Kept as the origin of the row, because Catch moves startPos itself.
    firstSlot_ = handArea_->At("startPos").Position();
    add_button_listener("AdaptScreen/TopArea/LeftArea/goldArea/Btn_Add", [] { PageMgr::ShowPage<GameShopView>(); });
    add_button_listener("AdaptScreen/TopArea/RightArea/Btn_Setting", [] { PageMgr::ShowPage<GameSettingView>(false); });
}

void GameRedRainView::Refresh() {
    result_ = Data<std::shared_ptr<GameResultData>>();
    ShowGold();
    GameSceneBackGround(GetNode().Get<Image>());
}

void GameRedRainView::Active() {
    UIPage::Active();
    EventManager::Add(Event::UPDATEREDHANDPOS, *this, &GameRedRainView::Catch);
    EventManager::Add(Event::ADDREDHANDPOS, *this, &GameRedRainView::PutInHand);
    EventManager::Add(Event::CLOSEGETREWARD, *this, [this](RewardFromType) { ShowGold(); });

    const HeldraRedRainConfig* row = LevelMgr().GetRedRainConfig(PlayMgr().selectLevelId);
    // A level without a rain row gets no waves and no countdown, but still reaches the win page by
    // way of the two delays.
    if (!row) return EndRain();
    waves_.emplace(*row);
    pause_ = row->durTime;
    SoundMgr::GetInstance().Play2DSound(AudioType::SRedRainStart);
    LaunchWave();

    GameTimeProcess& countdown = GameUtil::AddTimeProcess(At("AdaptScreen/TopArea/MidArea"));
    countdown.InitProcessInfo(row->totalTime, [this] { EndRain(); });
    countdown.SetIsStart(true);
    Analytics::GameRedRainStatus("start", 0);
}

void GameRedRainView::Hide() {
    UIPage::Hide();
    // Flights and pay belong to one showing of the page, and the timers go too, so a pending
    // PayOut or HandOver does not run on a hidden page.
    handMoves_.clear();
    payout_ = 0;
    TimerMgr::Instance().DestroyAll(*this);
}

// Falls and flights start one a frame.
void GameRedRainView::Update(float deltaTime) {
    if (!handMoves_.empty()) {
        const auto [card, target] = handMoves_.front();
        handMoves_.pop_front();
        card->DoMoveRedHand(target);
    }
    // Flights are served before this test, so a card caught just before the time ran out still
    // reaches the hand. Falls that are still queued then do not start.
    if (!waves_) return;
    // The pause counts only while no fall is waiting. A wave of five cards with a pause of 2 takes
    // five frames to start, and the 2 seconds begin on the frame after.
    if (!launches_.empty()) {
        const auto [card, fallTime] = launches_.front();
        launches_.pop_front();
        // One that was caught while it waited must not fall, and end, after all.
        if (card->isCanClick) card->DoMoveFalling(card->rect->Position(), fallTime);
    } else if ((sinceWave_ += deltaTime) >= pause_) {
        sinceWave_ = 0;
        LaunchWave();
    }
}

void GameRedRainView::LaunchWave() {
    // Needs waves_ to be set: Active fills it just before its call, and Update returns early
    // without it.
    for (const RainDrop& drop : waves_->Next(GameUtil::Random())) {
        auto model = GameUtil::CreateCardBaseData(drop.colorNum, CardBaseData::CardArea::DeskArea, false);
        model->IsRedRain = true;
        model->IsCommonGame = false;
        Card& card = GameUtil::CreateCard(std::move(model));
        card.SetCardClick(true);
        card.SetShowBack(false);
        card.PlaceUnder(*launchArea_);
        // The card waits at this height in its lane until Update starts its fall from there.
        card.rect->SetPosition({drop.x, Card::OffScreenY()});
        launches_.push_back({card, drop.fallTime});
    }
}

void GameRedRainView::Catch(Card& card) {
    // The count is read before this card joins the red hand, so the first catch gets slot 0. The
    // fourth lies 3 * 46 = 138 to the right of it, and from the 25th on they all lie at 24 * 46 =
    // 1104.
    const Vec2 slot = firstSlot_ + Vec2(kSlotSpacing * static_cast<float>(std::min(CaughtCount(), kLastSlot)), 0);
    handArea_->At("startPos").SetPosition(slot);
    card.CardData->CardPos = slot;
    // The card stays under launchArea_ while it flies, so the target is converted to that node's
    // space. CardPos keeps the slot in the space of handArea_, which PutInHand needs once the card
    // has changed parents.
    handMoves_.push_back({card, launchArea_->ToLocal(handArea_->ToWorld(slot))});
    CardMgr().AddCardToRedHand(card);
}

void GameRedRainView::PutInHand(Card& card) {
    card.PlaceUnder(*handArea_);
    card.rect->SetAngle(0);
    card.rect->SetPosition(card.CardData->CardPos);
    // The count includes this card and startPos. Beyond kLastSlot children a card gets no shadow,
    // so those piled on the shared slot do not darken it further.
    card.SetShadow(handArea_->ChildCount() <= kLastSlot ? kRowShadow : 0);
    // Counts cards as they are caught, so those still in flight are already in the number.
    if (CaughtCount() >= kLastSlot) ShowCount(CaughtCount());
}

void GameRedRainView::ShowCount(int count) {
    Node& display = At("AdaptScreen/HandCount");
    display.SetActive(true);
    PopIn(display, 1.3f);
    // Capped because there are three digit images. They fill from the left: 27 puts 2 in "one" and
    // 7 in "two", and hides "three".
    const std::string digits = std::to_string(std::min(count, 999));
    const std::array places{"one", "two", "three"};
    for (std::size_t i = 0; i < places.size(); ++i) {
        display.At(places[i]).SetActive(i < digits.size());
        if (i < digits.size()) display.Get<Image>(places[i]).SetSprite(DigitSprite(digits[i] - '0'));
    }
}

void GameRedRainView::ShowGold() {
    Get<Text>("AdaptScreen/TopArea/LeftArea/goldArea/goldBack/goldNum")
        .SetText(GameUtil::GoldFormat(PlayMgr().GetPlayerGoldNum()));
}

void GameRedRainView::EndRain() {
    // Without waves_, Update launches nothing more while the two timers run.
    waves_.reset();
    TimerMgr::Instance().AddTimer(*this, TimerName::kRedResultAni, kPayOutDelay, [this] { PayOut(); });
    TimerMgr::Instance().AddTimer(*this, TimerName::kRedRainEnd, kHandOverDelay, [this] { HandOver(); });
}

void GameRedRainView::PayOut() {
    Analytics::GameRedRainStatus("end", CaughtCount());
    const HeldraGameConfig* rules = LevelMgr().GetGameConfig(PlayMgr().selectLevelId);
    if (rules && CaughtCount() > 0) {
        // Set outside PayOnce, so the gold animation and the result line show the amount even when
        // this play's rain has been paid before. With no catch it stays 0.
        payout_ = StockBonus(*rules, CaughtCount());
        for (const Handle<Card>& card : CardMgr().GetAllCardsByRedHandCard()) card->DoMoveOut(kFadeSeconds, 0);
        PayOnce(*result_, "red rain", [this](const Change& change) { PlayMgr().AddPlayerGoldNum(change, payout_); });
        ShowGold();
    }
    SoundMgr::GetInstance().Play2DSound(AudioType::SRedRainGold);
    Node& goldStart = At("AdaptScreen/GoldBornPos");
    GameUtil::CreateAniGoldOne(goldStart, goldStart, static_cast<float>(payout_));
}

void GameRedRainView::HandOver() {
    At("AdaptScreen/HandCount/Fire").SetActive(false);
    auto& lines = result_->desList;
    auto line = std::ranges::find(lines, GameResultData::kLevelBonus, &GameResultData::GoldDescribe::des);
    // insert may move the lines, so the iterator it returns replaces the old one. The new line
    // starts at 0, which lets the addition below serve both cases.
    if (line == lines.end()) line = lines.insert(line, {std::string(GameResultData::kLevelBonus), 0});
    // The player has this gold since PayOut; here it is only added to the report. A level bonus of
    // 500 and a payout of 240 give a line of 740, and GoldNum takes the same sum.
    line->goldNum = SaturatingAdd(line->goldNum, payout_);
    result_->GoldNum = line->goldNum;

    // Left open, they would lie under the pages that follow and could never be opened again.
    PageMgr::CloseAndDestroyPage<GameShopView>();
    PageMgr::CloseAndDestroyPage<GameSettingView>();
    ShowWinPage(result_);
}
