/*
 * Deals the wild card that waits in its slot, prices it, plays it and takes it back. While
 * isFristAddWild is set, the waiting card has to be paid with gold and is already counted in
 * UniversalNum; while it is clear, an item pays or no price has been set yet. PlayWildCard leaves
 * the price in the step record, and ReturnWildCard reads it to know whether gold or an item goes
 * back.
 */
#include <utility>

#include "cardplay/round/game_logic_parts.h"

using namespace round_parts;

namespace {

constexpr float kWildDealSeconds = 0.1f;

}  // namespace

void GameLogic::InitUniversalInfo() {
    AddOneUniversalCard();
    UpdateUniversalNum();
    View().ShowWildObj(!CardMgr().IsControlCard);
}

void GameLogic::AddOneUniversalCard() {
    const auto data = GameUtil::CreateCardBaseData(0, CardBaseData::CardArea::UniversalArea, true);
    data->Universal = true;
    data->Index = ++universalIndex;
    const RoundCard card = MakeCard(data);
    card.widget->SetCardClick(true);
    CardMgr().AddCardToUniversal(card);
    View().AddCardToUniversalOnView(*card.widget, kWildDealSeconds, true);
}

void GameLogic::UpdateUniversalNum() {
    const int items = PlayMgr().GetPlayerUniversal();
    // Items have turned up since the waiting card was priced, so it leaves the count of paid cards
    // again.
    if (items > 0 && std::exchange(isFristAddWild, false)) --CardMgr().UniversalNum;
    // Repeated calls count a waiting card once. From a UniversalNum of 0 without items, the first
    // call makes it 1 and shows the first price; the next finds the flag set and shows the same
    // price.
    View().RefreshUiversalNum(items > 0 ? items : UpdateUniversalInfo(!isFristAddWild));
}

int GameLogic::UpdateUniversalInfo(bool isAdd) {
    if (isAdd) {
        ++CardMgr().UniversalNum;
        isFristAddWild = true;
    }
    return PriceOfUse(Rules().universalCostCoin, CardMgr().UniversalNum - 1);
}

bool GameLogic::CanAffordWild() {
    FinishGuide(GuideStep::WildCard);
    OrloFramework::Analytics::GameCommonClickAnalytics("wildBtn", std::to_string(LevelId()));
    ReportBoosterUse("wild");
    UpdateUniversalNum();
    // The refresh above has to come first, since it settles whether an item or gold will pay.
    return !isFristAddWild || HasGoldFor(UpdateUniversalInfo(false));
}

void GameLogic::PlayWildCard() {
    CardMgr().GetCardByUniversal();
    Play(AudioType::SUseWild);
    GameStepData& step = AddLinkStepDdata();
    if (isFristAddWild) {
        step.StepPrice = UpdateUniversalInfo(false);
        PayForBooster("wild", *step.StepPrice);
        isFristAddWild = false;  // This card stays counted, and the next has no price yet.
    } else {
        PlayMgr().Spend(PropItemType::Universal, 1);
    }
    AddOneUniversalCard();
    UpdateUniversalNum();
    ++gameAnalyticsData.WildNum;
    AdvanceTask(TaskType::useWild);
}

void GameLogic::ReturnWildCard(const RoundCard& card, const GameStepData& step) {
    if (step.StepPrice) {
        // Undoes the count of the card taken back. If the card now waiting is priced too,
        // UniversalNum goes from 2 to 1 and the first price shows again.
        --CardMgr().UniversalNum;
        AddPlayerGold(*step.StepPrice);
    } else {
        PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerUniversal(change, 1); });
    }
    UpdateUniversalNum();
    // The slot holds a new card already. This one ends when it arrives, so it takes no tap and joins no pile.
    View().AddCardToUniversalOnView(*card.widget, kReturnSeconds, false);
}
