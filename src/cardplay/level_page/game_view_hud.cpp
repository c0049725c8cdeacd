/*
 * Keeps the fixed controls of the level page up to date: the gold, the undo and wild card buttons,
 * the offer of more cards, the star bar and the switches that show or lock things. BindHud finds
 * the nodes and records the resting position and the full bar width that later methods return to
 * or scale by. Counts and prices come partly from the caller and partly from the player's
 * holdings, which decide how a number is shown.
 */
#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/level_page/page_parts.h"
#include "cardplay/level_page/star_bar.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/payouts.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/anim/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr float kAddCardRaisedY = 150;

// A num of 3 with items in hand reads "X3" without the coin; a num of 200 without items reads
// "200" beside it. The caller has to pass the number that fits holdsItems.
void ShowCountOrPrice(Text& label, Node& coin, int num, bool holdsItems) {
    label.SetText(fmt::format("{}{}", holdsItems ? "X" : "", num));
    coin.SetActive(!holdsItems);
}

}  // namespace

void GameView::BindHud() {
    Bind(gameUIArea, "GameUIArea");
    Bind(shopBun, "GameUIArea/DeskTopArea/LeftArea/goldArea");
    Bind(goldNum, "GameUIArea/DeskTopArea/LeftArea/goldArea/goldBack/goldNum");
    Bind(starProcess, "GameUIArea/DeskTopArea/LeftArea/starArea/starProcess");
    for (std::size_t i = 0; i < particleStars.size(); ++i) {
        Bind(particleStars[i],
             fmt::format("GameUIArea/DeskTopArea/LeftArea/starArea/Hollowstar{}/StarIncrease", i + 1));
    }
    Bind(settingBtn, "GameUIArea/DeskTopArea/RightArea/Btn_Setting");
    Bind(endPivonObj, "GameUIArea/DeskBottomArea/LeftBottomArea/Btn_End");
    Bind(fallBackImg, "GameCardArea/HandCardArea/Btn_Back");
    Bind(wildObj, "GameCardArea/HandCardArea/Image");
    Bind(addCardPro, "GameCardArea/HandCardArea/Btn_AddCard");
    Bind(guideHandCardImg, "GameCardArea/HandCardArea/GuideHandCard");
    Bind(resultGoldPos, "GameCardArea/ResultGoldPos");
    Bind(noClickGame, "NoClickGame");

    addCardPos = addCardPro->Position();
    // Has to be read before the next line sets the width to 0, since ChangeStarProcess scales the
    // bar by it.
    starProcessWidth = starProcess->Size().x;
    starProcess->SetWidth(0);
    ShowShopBtn(false);
    ChangeGoldNum(PlayMgr().GetPlayerGoldNum());  // The clouds open before the round starts.
}

void GameView::ChangeGoldNum(int num) {
    goldNum->SetText(GameUtil::GoldFormat(num));
}

void GameView::RefreshFallBackNum(int num) {
    const Node& button = fallBackImg->GetNode();
    ShowCountOrPrice(button.Get<Text>("fallbackTxt"), button.At("backCoin"), num, PlayMgr().GetPlayerBackCard() > 0);
    if (!CardMgr().GetAllCardsByHandCard().empty()) ResetAddFiveBtn();
}

void GameView::RefreshUiversalNum(int num) {
    const bool holdsItems = PlayMgr().GetPlayerUniversal() > 0;
    ShowCountOrPrice(wildObj->Get<Text>("universalNum"), wildObj->At("wildCoin"), num, holdsItems);
}

void GameView::UpdateAddFiveGoldOnView(int showNum) {
    const int items = PlayMgr().GetPlayerAddFive();
    addCardPro->At("Image/fiveCostGold").SetActive(items <= 0);
    addCardPro->At("fiveNum").SetActive(items > 0);
    addCardPro->Get<Text>("fiveNum").SetText(fmt::format("X{}", items));

    const auto* rules = LevelMgr().GetGameConfig(PlayMgr().selectLevelId);
    // A positive showNum is taken as the price. Otherwise the price is worked out from the level's
    // rules and AddFiveNum, and without rules the number passed in stays.
    if (showNum <= 0 && rules) showNum = AddFivePrice(*rules, CardMgr().AddFiveNum);
    addCardPro->Get<Text>("Image/fiveCostGold/addCost").SetNumber(showNum);
}

void GameView::AddCardButtonAni(int costNum) {
    addCardPro->At("Btn_AddInterCard").SetActive(GameUtil::CanWatchADAddCard());
    addCardPro->SetActive(true);
    endPivonObj->SetActive(true);
    UpdateAddFiveGoldOnView(costNum);
    KillTweens(*addCardPro);
    // The button counts as clickable only once it has risen, so isClick is set at the end of the
    // move.
    addCardPro->MoveYTo(kAddCardRaisedY, 0.2f).Ease(Ease::OutSine).Then([this] { isClick = true; });
}

void GameView::ResetAddFiveBtn() {
    // A rise still under way would go on moving the button after its position is restored.
    KillTweens(*addCardPro);
    addCardPro->SetPosition(addCardPos);
    addCardPro->SetActive(false);
    isClick = false;
}

void GameView::ChangeStarProcess() {
    const float score = CardMgr().GameScore;
    const std::array thresholds{LevelMgr().star1, LevelMgr().star2, LevelMgr().star3};
    bool higherIsLit = false;
    // Runs from the highest star down, so that only the highest lit star shows its ray. With
    // thresholds of 100, 200 and 300 and a score of 250, the second star has the ray and the first
    // loses it. The third has its ray switched on as well, but its star node is inactive.
    for (std::size_t i = thresholds.size(); i-- > 0;) {
        const bool lit = score >= static_cast<float>(thresholds[i]);
        SetStarLit(*particleStars[i], lit);
        particleStars[i]->GetNode().At("ray").SetActive(!higherIsLit);
        higherIsLit = higherIsLit || lit;
    }
    KillTweens(*starProcess);
    // With those thresholds, a score of 150 and a full width of 321, the fill is 321 * 50 / 300 +
    // 107 = 160.5.
    starProcess->SizeTo({StarBarWidth(score, thresholds, starProcessWidth), starProcess->Size().y}, 0.25f);
}

// The star's own active flag remembers whether it has been counted, so repeated calls with the
// same state send no second event. A score that drops below the threshold sends -1.
void GameView::SetStarLit(Particles& marker, bool lit) {
    Node& star = marker.GetNode();
    if (lit != star.IsActiveSelf()) {
        EventManager::Trigger(Event::ADDGAMESTARNUM, lit ? 1 : -1);
        star.SetActive(lit);
        if (lit) PopIn(star, 2.2f);
    }
    if (lit && !marker.IsPlaying()) marker.Play();
}

void GameView::ShowFallBackObj(bool isShow) {
    fallBackImg->GetNode().SetActive(isShow);
}

void GameView::ShowWildObj(bool isShow) {
    wildObj->SetActive(isShow);
}

// A plain switch without a count: one call with false ends the lock, however many calls have set
// it.
void GameView::NoClickGame(bool isShow) {
    noClickGame->SetActive(isShow);
}

void GameView::ShowSettingBtn(bool isShow) {
    settingBtn->SetActive(isShow);
}

void GameView::ShowShopBtn(bool isShow) {
    shopBun->interactable = isShow;
}
