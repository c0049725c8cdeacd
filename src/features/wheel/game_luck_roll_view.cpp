/*
 * Runs the wheel page, which draws and pays a segment first and then turns the wheel only to show
 * it. Refresh starts on the ticket wheel and fills luckyRollDatas; a tap on the start button leads
 * through OnClickStartTurnWheel to RollWheel, Update steps the spin, and StopWheel sets the timer
 * that calls ShowPrize. The field `roll` holds the paid segment from RollWheel until ShowPrize
 * empties it, and while it is set Refresh leaves the wheel alone and the button starts no other
 * spin. An animated spin also clears isClick, which locks the page's own buttons until the reward
 * is closed.
 */
#include "features/wheel/game_luck_roll_view.h"

#include <utility>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "core/sound/sound_mgr.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/anim/rig.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "features/dialogs/game_common_view.h"
#include "features/dots/game_red_point_manager.h"
#include "features/guide/game_guid_manager.h"
#include "features/reward/game_get_reward_view.h"
#include "features/shop/iap_manager.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

// One row serves both the price on the page and the purchase, so the two agree.
constexpr int kPaidSpinRow = 16;
// 9999 still gets the img_prop_coin icon, and 10000 is the first to get img_prop_coins.
constexpr int kLargestSmallPrize = 9999;
constexpr float kFadeSeconds = 0.5f, kCheerSeconds = 1;

std::string WheelSprite(std::string_view name) {
    return AssetPath::Sprite("GameLuckRoll", name);
}

}  // namespace

void GameLuckRollView::Awake(Node& go) {
    UIPage::Awake(go);
    const std::string wheel = "AdaptScreen/GameRoll/", info = wheel + "GameRollInfo/";
    Bind(rollGroup, "AdaptScreen/GameRoll");
    // The same node is bound twice: RollPanel turns it, and rollImg changes its picture.
    Bind(RollPanel, wheel + "roll");
    Bind(rollImg, wheel + "roll");
    Bind(particleZp, wheel + "DZPLZ");
    Bind(lightSpine, wheel + "lightSpine");
    Bind(fireSpine, wheel + "fireSpine");
    Bind(costInfoObj, info + "costInfo");
    Bind(costNum, info + "costInfo/costNum");
    Bind(BtnDes, info + "Btn_Start/btnDes");
    Bind(luckDes, info + "Image/luckDes");
    Bind(luckTips, "AdaptScreen/luckTips");
    add_button_listener(info + "Btn_Start", [this] { OnClickStartTurnWheel(); });
    add_button_listener("AdaptScreen/Btn_Close", [this] { OnClickClose(); });
    add_button_listener("AdaptScreen/Btn_Change", [this] { OnClickChange(); });
    add_toggle_listener("AdaptScreen/ShowTog", OnClickToggle);
    particleZp->SetActive(false);
    fireSpine->GetNode().SetActive(false);
    Get<Toggle>("AdaptScreen/ShowTog").SetOnSilently(PlayMgr().GetPlayerCloseLuckRollAni());
}

// A page refreshed in mid-spin takes only the new guide flag; its segments, wheel type and locked
// buttons stay as the spin needs them. Otherwise curLuckType is reset first, because the steps
// after it read it.
void GameLuckRollView::Refresh() {
    isGuideEnter = DataOr(0, false);
    if (IsSpinning()) return;
    isClick = true;
    curLuckType = LuckType::free;
    InitUI();
    UpdateLuckType();
    UpdateRollInfo();
}

void GameLuckRollView::Active() {
    UIPage::Active();
    // Held by the node, not the page: a reward's handler can close the wheel while CLOSEGETREWARD is being raised,
    // and a removal then would end that raise. The page is only hidden on its way out, and the node goes at the end of
    // the frame; until then a hidden wheel ignores them.
    EventManager::Add(Event::CLOSEGETREWARD, GetNode(), [this](RewardFromType from) {
        if (isActive()) CloseGetReward(from);
    });
}

void GameLuckRollView::Hide() {
    UIPage::Hide();
    // The start page closes the wheel even while it turns.
    ShowPrize();
    // ShowPrize has emptied `roll` by now, so the next Refresh is not turned back by IsSpinning
    // and fills the list again.
    ClearData();
}

void GameLuckRollView::ClearData() {
    luckyRollDatas.clear();
}

// Step runs before the angle is read, so the frame in which the wheel comes to rest already shows
// its final angle.
void GameLuckRollView::Update(float deltaTime) {
    // The tap that opens the page ends in its first frame.
    if (Input::IsTouching() && !Input::WasReleasedThisFrame() && luckTips->IsActiveSelf()) {
        luckTips->SetActive(false);
        PlayMgr().SetPlayerLuckSkip(true);
    }
    if (spin_.Step(deltaTime)) StopWheel();
    RollPanel->SetAngle(spin_.Angle());
}

void GameLuckRollView::InitUI() {
    luckTips->SetActive(!PlayMgr().GetPlayerLuckSkip());
    lightSpine->Loop("idle");
}

void GameLuckRollView::InitRollData() {
    luckyRollDatas.clear();
    luckyRollDatas = SelectedWheel(curLuckType);
}

// Reads the segments of curLuckType, so a change of wheel must set that field before calling this.
void GameLuckRollView::UpdateRollInfo() {
    InitRollData();
    for (const GameLuckyRollData& segment : luckyRollDatas) InitRollItemUI(segment);
}

void GameLuckRollView::InitRollItemUI(const GameLuckyRollData& segment) {
    // RollId counts from 1, so the first segment of the table fills rewardItem1.
    const Node& item = RollPanel->At("rewardItem" + std::to_string(segment.RollId));
    const char* icon = segment.ItemNum > kLargestSmallPrize ? "img_prop_coins" : "img_prop_coin";
    item.Get<Image>("rewardIcon").SetSprite(AssetPath::Sprite("GameCommon", icon));
    item.Get<Text>("rewardNum").SetText(GameUtil::FromatKNumber(segment.ItemNum));
}

void GameLuckRollView::UpdateLuckType() {
    const bool isFree = curLuckType == LuckType::free;
    rollImg->SetSprite(WheelSprite(isFree ? "img_wheel_round" : "img_wheel_round_pay"));
    BtnDes->SetSprite(WheelSprite(isFree ? "img_text_spin" : "img_text_spinpay"));
    BtnDes->SetNativeSize();
    BtnDes->GetNode().SetScale(isFree ? 1 : 0.8f);
    luckDes->SetText(isFree ? "Pass the level and you may get a Lucky Wheel ticket" : "Now win 10x reward");
    costInfoObj->SetActive(isFree);
    ShowTickets();

    const HeldraShopConfig* row = LevelMgr().GetShopConfig(kPaidSpinRow);
    Node& price = At("AdaptScreen/GameRoll/GameRollInfo/priceInfo");
    // Without the shop row the paid wheel shows no price, and a tap on its start button buys
    // nothing.
    price.SetActive(!isFree && row);
    if (row) price.Get<Text>("price").SetText("$" + FloatText(row->price));
    At("AdaptScreen/Btn_Change/toPaid").SetActive(isFree);
    At("AdaptScreen/Btn_Change/toFree").SetActive(!isFree);
}

void GameLuckRollView::ShowTickets() {
    costNum->SetText("X" + std::to_string(PlayMgr().GetPlayerLuckFree()));
}

// The wheel type and the prize labels change at once, while the pictures and the button wait until
// the group has faded out.
void GameLuckRollView::OnClickChange() {
    if (!isClick) return;
    curLuckType = curLuckType == LuckType::free ? LuckType::cost : LuckType::free;
    ChangeRollAni();
    UpdateRollInfo();
}

void GameLuckRollView::ChangeRollAni() {
    lightSpine->GetNode().SetActive(false);
    // fade_ holds whichever half is running, the fade out or the fade in that its callback starts,
    // so a quick second tap replaces either. UpdateLuckType reads curLuckType only when it runs,
    // so the last choice is the one shown.
    fade_.Kill();
    fade_ = rollGroup->FadeTo(0, kFadeSeconds).Then([this] {
        UpdateLuckType();
        fade_ = rollGroup->FadeTo(1, kFadeSeconds);
        lightSpine->GetNode().SetActive(true);
    });
}

// An empty list is turned away here because the draw takes its last segment as a fallback. The
// paid branch only asks for the purchase and leaves the wheel still; ShowPaidSpin turns it later.
void GameLuckRollView::OnClickStartTurnWheel() {
    if (!isClick || IsSpinning() || luckyRollDatas.empty()) return;
    if (curLuckType == LuckType::cost) {
        if (const HeldraShopConfig* row = LevelMgr().GetShopConfig(kPaidSpinRow)) IAPMgr().BuyProp(*row);
        return Analytics::GameRollSpinClick("2");
    }
    Analytics::GameRollSpinClick("1");
    if (PlayMgr().GetPlayerLuckFree() <= 0) {
        PageMgr::ShowPage<GameCommonView>(CommonInfo{.CommonContent = "Win level will get LuckyWheel Ticket!"});
        return;
    }
    // Drawn once and kept as a copy: the same segment is saved, reported and shown, so the wheel
    // can't stop on a prize other than the paid one.
    const GameLuckyRollData segment = GetRandomID();
    // The ticket and the prize are one change, made before the wheel turns, which the app may end at any moment.
    const bool isMade = PlayMgr().SaveTogether([&](const Change& change) {
        PlayMgr().Spend(PropItemType::FreeLuckCard, 1);
        PlayMgr().AddItem(change, segment.Prize());
    });
    // If the change was not made, nothing is reported and the wheel does not turn.
    if (!isMade) return;
    ReportWheelPrize(segment.Prize());
    RedPointMgr().SendRollRedPoint();
    RollWheel(segment);
}

// Pays nothing itself. The labels are rebuilt before RollWheel, so that the segment the wheel
// stops at carries the prize that was bought.
void GameLuckRollView::ShowPaidSpin(const GameLuckyRollData& segment) {
    // A late answer of the store can find the free wheel showing.
    curLuckType = LuckType::cost;
    UpdateLuckType();
    UpdateRollInfo();
    RollWheel(segment);
}

void GameLuckRollView::RollWheel(const GameLuckyRollData& segment) {
    // Set before anything else, since IsSpinning and ShowPrize both go by it.
    roll = segment;
    ShowTickets();
    // With the animation switched off the reward page opens at once; isClick is not cleared, and
    // neither spin_ nor the timer is used.
    if (PlayMgr().GetPlayerCloseLuckRollAni()) return ShowPrize();

    isClick = false;
    SoundMgr::GetInstance().Play2DSound(AudioType::SRollMix);
    fireSpine->GetNode().SetActive(true);
    fireSpine->Play("burn", [this] { fireSpine->Loop("burnidle"); });
    spin_.Start(roll->RollId);
    InitUI();
}

void GameLuckRollView::StopWheel() {
    particleZp->SetActive(true);
    lightSpine->Loop("idle");
    fireSpine->GetNode().SetActive(false);
    // The particles play for a second before the reward. If the page was hidden in that time, Hide
    // has shown the prize already and ShowPrize finds `roll` empty.
    TimerMgr::Instance().AddTimer(*this, TimerName::kLuckRollCom, kCheerSeconds, [this] {
        ShowPrize();
        particleZp->SetActive(false);
    });
}

void GameLuckRollView::ShowPrize() {
    if (!roll) return;
    // The exchange empties `roll` while the argument is built, before ShowPage runs. A second call
    // therefore returns early, and a prize is shown once even if both Hide and the timer ask for
    // it.
    PageMgr::ShowPage<GameGetRewardView>(
        GamePropItemData{RewardFromType::LuckRoll, {std::exchange(roll, std::nullopt)->Prize()}});
}

// Rewards from other sources raise this event too. One that closes in mid-spin leaves the buttons
// locked, because `roll` is still set.
void GameLuckRollView::CloseGetReward(RewardFromType /*from*/) {
    isClick = !IsSpinning();
}

void GameLuckRollView::OnClickClose() {
    if (!isClick) return;
    PageMgr::CloseAndDestroyPage<GameLuckRollView>();
    // The node lasts until the end of the frame, so isGuideEnter can still be read after the
    // close.
    if (isGuideEnter) GuideMgr().ReportClosed(GuideStep::Wheel);
}

// Takes effect at the next RollWheel; a wheel that is already turning goes on.
void GameLuckRollView::OnClickToggle(bool isOn) {
    PlayMgr().SetPlayerCloseLuckRollAni(isOn);
}
