/*
 * Runs the gas bomb part of a round, from the bomb card to the timed bonus deal. Once
 * EnterGasProcess sets isGasProcess, plays push the bomb bar up and stock draws push it down;
 * before that both calls do nothing. EnterBombTime clears the desk, deals it again and holds taps
 * back until bombAniCompeleted has turned the cards and started the clock. When the clock runs
 * out, EndBombTime covers the blocked cards again and play goes on with the same desk.
 */
#include "cardplay/deal/bomb_odds.h"
#include "cardplay/deal/random_pick.h"
#include "cardplay/level_page/game_time_process.h"
#include "cardplay/round/game_logic_parts.h"

using namespace round_parts;

namespace {

constexpr float kBombJumpSeconds = 1;
constexpr float kBombToBarSeconds = 0.5f;

}  // namespace

Card& GameLogic::BornBombCard() {
    const auto data = GameUtil::CreateCardBaseData(0, CardBaseData::CardArea::DeskArea, true);
    data->CardProp = CardBaseData::CardPropType::bomb;
    return GameUtil::CreateCard(data);
}

bool GameLogic::CheckGasBomb() {
    return HasGasBomb(LevelMgr().GetGasBombConfig(LevelId()));
}

void GameLogic::ShowGasBombCard() {
    View().AddBombToView(BornBombCard(), bombMoveTime, bombInsertTime);
}

// Gives the first bomb among the uncovered cards, or an empty RoundCard that callers test as
// false.
RoundCard GameLogic::CheckDeskForwardHaveBomb() {
    for (const RoundCard& card : CardMgr().GetCardsByDeskForward()) {
        if (card->CardProp == CardBaseData::CardPropType::bomb) return card;
    }
    return {};
}

void GameLogic::WillFlipBomb(const RoundCard& hidingCard) {
    View().FlipBombToView(BornBombCard(), hidingCard.widget->GetNode(), kBombJumpSeconds, kBombToBarSeconds);
}

void GameLogic::EnterGasProcess() {
    // The play that found the bomb may also have earned the red rain, and the landing has just let taps through.
    if (isDecided_) return View().NoClickGame(true);
    isGasProcess = true;
    View().UpdateBombProcess(BombRules().startProcess);
}

void GameLogic::AddBombProcess() const {
    if (isGasProcess) View().UpdateBombProcess(BombRules().cardProcess);
}

void GameLogic::ReduceBombProcess() const {
    if (isGasProcess) View().UpdateBombProcess(-BombRules().reduceProcess);
}

void GameLogic::EnterBombTime() {
    GameCardManager& cards = CardMgr();
    // No draw until the deal lands: a stock card's face is chosen for the desk's faces, and the landing turns one.
    isStart = isComplete = isGasProcess = false;
    // EndBombTime leaves isEnterGasBomb set, and EnterRedRain returns early while it is, so a hand
    // made after the bonus deal cannot start the red rain either.
    isBombTime = isEnterGasBomb = true;

    // The waste top has to be read before showHandList is cleared below. It is needed only with an
    // empty stock, as otherwise bombAniCompeleted turns a stock card onto the waste.
    const RoundCard wasteTop = cards.GetCardByShowHandPeek();
    cards.cardLibs.clear();
    cards.deskCardList.clear();
    cards.showHandList.clear();
    if (wasteTop && cards.handList.empty()) KeepOnWaste(*wasteTop.data);

    LevelMgr().InitConfigCardLib();
    // CreateDeskAllCard adds to deskTime, so without this reset the wait below would also include
    // the time of the first deal.
    ClearAniTime();
    CreateDeskAllCard();
    After(TimerName::kBombLicenseTime, totalTime, [this] { bombAniCompeleted(); });
}

// With no stock card to turn, an empty waste would allow no play at all.
void GameLogic::KeepOnWaste(const CardBaseData& top) {
    const auto copy = GameUtil::CreateCardBaseData(top.ColorNum, CardBaseData::CardArea::HandArea, top.Universal);
    copy->Universal = top.Universal;
    PutOnWaste(MakeCard(copy));
}

void GameLogic::bombAniCompeleted() {
    const auto& library = CardMgr().GetCardLibAllCards();
    for (const RoundCard& card : CardMgr().DeskCards()) {
        // The library is read here and not used up, so two desk cards may get the same face.
        card->ColorNum = library.empty() ? kFallbackFace : RandomElement(library, GameUtil::Random()).ColorNum;
        card->IsBack = false;
        card.widget->UpdateCardInfo(false, kTurnSeconds);
        // Every card shows its face in bonus time, but a covered one takes no taps until
        // FlipBottomCard opens it.
        card.widget->SetCardClick(!GameUtil::CheckTopIsCard(*card.data));
    }
    RefreshHandForwardCard();
    firstStep_ = CardMgr().GameStep;
    AddTimeProcess();
    View().ShowBombCardTypeWhy(true);
    // Taps come through only now, when faces, waste card and clock are all in place.
    isStart = isComplete = true;
}

void GameLogic::AddTimeProcess() {
    timeProcess = GameUtil::AddTimeProcess(*View().midAreaObj);
    timeProcess->InitProcessInfo(BombRules().bombTotalTime, [this] { EndBombTime(); });
    timeProcess->SetIsStart(true);
}

void GameLogic::RemoveTimeProcess() {
    if (timeProcess) timeProcess->GetNode().Destroy();
}

void GameLogic::UpdateBombCardTypeTime(CardConfigType kind) const {
    if (!isBombTime) return;
    CardMgr().AddCardToBombCards(static_cast<int>(kind), 1);
    View().UpdateBombCardTypeInfo(kind, CardMgr().GetCardNumByCardType(static_cast<int>(kind)));
}

void GameLogic::AddBombTime(int seconds) {
    Play(AudioType::SGasGetTime);
    if (timeProcess) timeProcess->UpdateTime(seconds);
}

void GameLogic::EndBombTime() {
    isBombTime = false;
    RemoveTimeProcess();
    View().ShowBombCardType(false);
    View().ShowBombCardTypeWhy(false);
    View().ShowFallBackObj(true);
    FlipAllCardsToBack();
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BgMain);
}

// Uncovered cards stay face up and playable. The covered ones keep their ColorNum, so
// FlipBottomCard later shows the same face instead of drawing a new one.
void GameLogic::FlipAllCardsToBack() {
    for (const RoundCard& card : CardMgr().DeskCards()) {
        if (GameUtil::CheckTopIsCard(*card.data)) TurnFaceDown(card, kTurnSeconds);
    }
}
