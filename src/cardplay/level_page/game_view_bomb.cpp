/*
 * Runs the gas bomb's share of the level page: the bomb card's entry, the bar that fills as play
 * goes on, and the banner that names a scored hand. FlipBombToView brings the bar in and
 * UpdateBombProcess adds to it. A full bar leads, by way of a timer and GameCloudView, to
 * CloudClose and CloudOpen, and the latter announces the bomb time. The progress is read back from
 * the bar's own fill at each step. BindBomb has to run first, because the handles are used here
 * without a test.
 */
#include <algorithm>

#include <fmt/format.h>

#include "cardplay/card/card.h"
#include "cardplay/deal/bomb_odds.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/level_page/page_parts.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/events/event_manager.h"
#include "core/resources/asset_path.h"
#include "core/sound/sound_mgr.h"
#include "core/timers/timer_mgr.h"
#include "data/tables/level_rows.h"
#include "engine/anim/rig.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// Sums of floats fall just short: eight plays of 0.1 on top of 0.2 have to fill the bar.
constexpr float kFullBar = 1 - 1e-5f;
constexpr float kBannerSeconds = 2;

struct HandBanner {
    CardConfigType kind;
    std::string_view sprite;
    std::string_view name;
    // A pointer to the member and not a number: the table is fixed at compile time, while the
    // seconds are read from BombRules() at each use.
    int HeldraGasBombConfig::*seconds;
};

constexpr HandBanner kHandBanners[] = {
    {CardConfigType::huangjia, "img_bomb_royal", "ROYAL FLUSH", &HeldraGasBombConfig::hjTime},
    {CardConfigType::tonghua, "img_bomb_straightflush", "STRAIGHT FLUSH", &HeldraGasBombConfig::thTime},
    {CardConfigType::shunzi, "img_bomb_straight", "STRAIGHT", &HeldraGasBombConfig::szTime},
    {CardConfigType::hulu, "img_bomb_full", "FULL HOUSE", &HeldraGasBombConfig::hlTime},
    {CardConfigType::lianpai, "img_bomb_flush", "HIGH CARD", &HeldraGasBombConfig::lpTime},
};

// Null for a kind without a row, such as none; both callers test for it.
const HandBanner* BannerOf(CardConfigType kind) {
    const auto* found = std::ranges::find(kHandBanners, kind, &HandBanner::kind);
    return found == std::end(kHandBanners) ? nullptr : found;
}

}  // namespace

void GameView::BindBomb() {
    Bind(maskBombObj, "MaskBomb");
    Bind(bombParentObj, "BombParent");
    Bind(boundsTimeObj, "BoundsTime");
    Bind(bombProcessGroundObj, "GameUIArea/DeskTopArea/RightArea/BombProcessGround");
    Bind(bombProcess, "GameUIArea/DeskTopArea/RightArea/BombProcessGround/bombPorcess");
    Bind(bombCardTypeObj, "GameUIArea/DeskTopArea/RightArea/BombCardType");
    Bind(midAreaObj, "GameUIArea/DeskTopArea/MidArea");
}

void GameView::AddBombToView(Card& card, float moveTime, float insertTime) {
    MaskBomb(true);
    card.PlaceUnder(*bombParentObj);
    card.rect->SetPosition({0, Card::OffScreenY()});
    // The mask set above comes down only in the callback of this move.
    card.DoBombMoveCenter(moveTime, insertTime, [this] { MaskBomb(false); });
}

void GameView::FlipBombToView(Card& card, const Node& target, float moveTime, float insertTime) {
    NoClickGame(true);
    card.PlaceUnder(*bombParentObj);
    card.rect->SetWorldPosition(target.WorldPosition());
    card.rect->SetAngle(target.Angle());
    // The card is a child of bombParentObj by now, so the bar's place is converted to that node's
    // coordinates.
    const Vec2 gasBar = bombParentObj->ToLocal(bombProcessGroundObj->WorldPosition());
    card.DoFlipBombMoveCenter(moveTime, insertTime, gasBar, [this] {
        ShowBombProcess(true);
        PopIn(*bombProcessGroundObj, 0);
        NoClickGame(false);
        EventManager::Trigger(Event::ENTERGASPROCESS);
    });
}

void GameView::UpdateBombProcess(float process) {
    const float fill = bombProcess->fill + process;
    // With a startProcess of 0.2, a step of 0.1 on an empty bar gives 0.1, which is raised to 0.2;
    // the next step makes 0.3. The test for a full bar uses the sum as it was before the raise.
    bombProcess->fill = std::max(fill >= kFullBar ? 1 : fill, BombRules().startProcess);
    if (fill < kFullBar) return;

    // This lock lasts through the banner and the cloud scene, until CloudOpen lifts it.
    NoClickGame(true);
    ShowBoundsTime(true);
    TimerMgr::Instance().AddTimer(*this, TimerName::kBoundsBombTime, kBannerSeconds, [this] {
        SoundMgr::GetInstance().StopBGMusic();
        PageMgr::ShowPage<GameCloudView>().StartScene(WhileAlive(*this, [this] { CloudClose(); }),
                                                      WhileAlive(*this, [this] { CloudOpen(); }));
    });
}

// Empties the desk and the waste only; the containers of the stock and the wild cards are left as
// they are.
void GameView::CloudClose() {
    ShowBoundsTime(false);
    ShowBombProcess(false);
    ShowFallBackObj(false);
    ClearShowHandRoot();
    ClearDeskRoot();
}

void GameView::CloudOpen() {
    NoClickGame(false);
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BGGasBomb);
    EventManager::Trigger(Event::ENTERBOMBTIME);
}

void GameView::ShowBoundsTime(bool isShow) {
    SoundMgr::GetInstance().Play2DSound(AudioType::SBonusAppear);
    boundsTimeObj->SetActive(isShow);
    boundsTimeObj->Get<Rig>("bonusSpineAni").Play("Start", [this] {
        boundsTimeObj->At("BonusParticle").SetActive(true);
    });
}

void GameView::ShowBombProcess(bool isShow) {
    bombProcessGroundObj->SetActive(isShow);
}

void GameView::MaskBomb(bool isShow) {
    maskBombObj->SetActive(isShow);
}

void GameView::ResetBombInfo() {
    ShowBombProcess(false);
    ShowBombCardType(false);
    boundsTimeObj->At("BonusParticle").SetActive(false);
    ChangeBombIcon(false);
    // Written directly, because UpdateBombProcess never leaves the bar below startProcess.
    bombProcess->fill = 0;
}

void GameView::ShowBombCardType(bool isShow) {
    bombCardTypeObj->SetActive(isShow);
    if (isShow) PopIn(*bombCardTypeObj, 0.4f);
}

// Shows one of the two parts and hides the other, then returns the shown one so that the caller
// can write its own numbers there. A kind without a banner gets no sprite and an empty name.
Node& GameView::ShowHand(CardConfigType cardType, bool withSeconds) {
    Node& linkPart = bombCardTypeObj->At("linkGetType");
    Node& bonusPart = bombCardTypeObj->At("bombGetType");
    linkPart.SetActive(!withSeconds);
    bonusPart.SetActive(withSeconds);

    Node& part = withSeconds ? bonusPart : linkPart;
    const HandBanner* banner = BannerOf(cardType);
    part.Get<Image>().SetSprite(banner ? Sprite::Load(AssetPath::Sprite(kGasBombAtlas, banner->sprite)) : nullptr);
    bombCardTypeObj->Get<Text>("bombText").SetText(std::string(banner ? banner->name : ""));
    return part;
}

void GameView::UpdateStepThreeCardRewardInfo(CardConfigType cardType, int num) {
    ShowHand(cardType, false).Get<Text>("linkGold").SetNumber(num);
}

void GameView::UpdateBombCardTypeInfo(CardConfigType cardType, int num) {
    const HandBanner* banner = BannerOf(cardType);
    // A missing banner and a negative table value both count as 0 seconds.
    int seconds = banner ? std::max(BombRules().*banner->seconds, 0) : 0;
    int multiplier = num;
    if (seconds >= 10) {  // The banner has room for one digit.
        multiplier = seconds / 5;
        seconds = 5;
    }
    const Node& part = ShowHand(cardType, true);
    part.Get<Image>("addBombTime").SetSprite(DigitSprite(seconds));
    part.Get<Text>("bombOffTxt").SetText(fmt::format("X{}", multiplier));
    part.At("bombOffTxt").SetActive(num > 1);
    // With 7 seconds in the table and a num of 2, the banner shows 7 and X2, and the listeners
    // receive 14.
    EventManager::Trigger(Event::ADDBOMBTIME, seconds * multiplier);
}
