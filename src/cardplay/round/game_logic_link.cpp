/*
 * Follows the link, the run of desk cards played without a draw, through its stages. Each play
 * calls UpdateLinkCard; when enough cards are collected, ComopeleStep pays and moves to the next
 * stage, or JudgeHand pays for the cards as a poker hand. A draw ends the run through EndLink.
 * RecordLink and RestoreLink save the link in a step and bring it back, and all of them share
 * linkStep, LinkCount and the link cards in the card manager.
 */
#include "cardplay/round/game_logic_parts.h"

using namespace round_parts;

namespace {

constexpr float kHandBannerSeconds = 3;

/// A rule row may start the link at any number.
bool IsLastStage(LinkStep stage) {
    return stage != LinkStep::one && stage != LinkStep::two;
}

}  // namespace

void GameLogic::UpdateLinkCard(GameStepData& step) {
    const GameCardManager& cards = CardMgr();
    ShowLinkProgress();
    // The first stage needs linkOneCount cards and every later one linkOtherCount.
    const int needed = cards.linkStep == LinkStep::one ? linkOneCount : linkOtherCount;
    if (std::ssize(cards.GetLinkCard()) < needed) return;

    AdvanceTask(TaskType::gameLinkReward);
    Play(AudioType::SLinkReward);
    // The last stage judges hands again and again without leaving the stage, unless linkLoop is
    // set; then it is completed like the others and the link starts over.
    if (IsLastStage(cards.linkStep) && !cards.linkLoop) {
        JudgeHand(step);
    } else {
        ComopeleStep(step);
    }
}

void GameLogic::ComopeleStep(GameStepData& step) {
    GameCardManager& cards = CardMgr();
    // The gold depends on linkStep, so it has to be read before the switch below moves the stage
    // on.
    const int gold = GetLinkStepGold();
    FlyLinkGold(gold);
    Earn(step, {.linkGold = gold});

    switch (cards.linkStep) {
        case LinkStep::one:
            cards.linkStep = LinkStep::two;
            step.StepAddLength = true;
            InitLinkGoldNum();
            break;
        case LinkStep::two:
            cards.linkStep = LinkStep::three;
            ShowThirdStage(true);
            break;
        // Whatever follows stage two leads back to stage one and takes back the longer link area.
        default:
            cards.linkStep = LinkStep::one;
            step.StepReduceLength = true;
            InitLinkGoldNum();
            View().ShowBombCardType(false);
            View().ShowLinkLightSpine(false);
            View().ReduceLinkAreaLength();
            break;
    }
    cards.AnalyticsLinkCount = 0;
    // ResetLinkCard lays out the slots for the current linkStep, so it must follow the switch.
    ResetLinkCard();
}

// Pays for a full set of link cards by the hand they form. A set that is no hand is paid as
// lianpai, but it is not counted in the analytics or the bonus time tally.
void GameLogic::JudgeHand(GameStepData& step) {
    GameCardManager& cards = CardMgr();
    const CardConfigType kind = GameUtil::CheckCardType();
    const bool isHand = kind != CardConfigType::none;
    if (isHand) {
        UpdateBombCardTypeTime(kind);
        gameAnalyticsData.AddCardTypeNum(static_cast<int>(kind), 1);
    }

    // Five cards that are no hand pay like a run, but score nothing.
    const CardConfigType paidAs = isHand ? kind : CardConfigType::lianpai;
    const int gold = GameUtil::GetCardTypeGold(paidAs);
    const float score = GameUtil::GetLinkCardTypeScore(kind);
    UpdateStepThreeCardReward(paidAs, gold);
    FlyLinkGold(gold);
    Earn(step, {.handGold = gold, .handScore = score});

    // With KeepLink, RemoveLinkCardDe decides what remains for the next hand; otherwise the next
    // hand starts from empty slots.
    if (cards.curLinkType == LinkType::KeepLink) {
        cards.RemoveLinkCardDe();
    } else {
        ResetLinkCard();
    }
    // This comes last because it may settle the gold and record the win, which must include what
    // this hand has just earned.
    EnterRedRain(kind);
}

void GameLogic::FlyLinkGold(int gold) {
    PromiseGold(gold);
    View().CreateAniGold(gold);
}

void GameLogic::UpdateStepThreeCardReward(CardConfigType kind, int gold) {
    View().ShowBombCardType(true);
    View().UpdateStepThreeCardRewardInfo(kind, gold);
    // Without this, the timer of a hand shown 2 s ago would hide the new banner after 1 s instead
    // of 3.
    TimerMgr::Instance().Destroy(TimerName::kCardTypeReward);
    After(TimerName::kCardTypeReward, kHandBannerSeconds, [] { View().ShowBombCardType(false); });
}

// Breaks the run but leaves linkStep alone, so the next run goes on in the stage already reached.
void GameLogic::EndLink() {
    GameCardManager& cards = CardMgr();
    ReportLink("fail", cards.AnalyticsLinkCount + 1);
    cards.LinkCount = cards.AnalyticsLinkCount = 0;
    cards.ClearLinkCards();
    View().ResetLinkCardOnView();
}

void GameLogic::RecordLink(GameStepData& step) {
    step.StepLink = CardMgr().linkStep;
    step.StepLinkCount = CardMgr().LinkCount;
    step.StepLinkCards = CardMgr().GetLinkCard();
}

void GameLogic::RestoreLink(const GameStepData& step) {
    GameCardManager& cards = CardMgr();
    // Compared before linkStep is overwritten. The stage's gold and icons are redrawn only if the
    // stage really differs.
    const bool changesStage = cards.linkStep != step.StepLink;
    cards.linkStep = step.StepLink;
    cards.LinkCount = step.StepLinkCount;
    cards.linkCardList = step.StepLinkCards;
    if (changesStage) {
        InitLinkGoldNum();
        ShowThirdStage(IsLastStage(cards.linkStep));
    }
    View().ResetLinkCardOnView();
    ShowLinkProgress();
}

void GameLogic::ShowLinkProgress() {
    const bool isThirdStage = IsLastStage(CardMgr().linkStep);
    if (!isThirdStage) ShowThirdStage(false);
    ReportLink("sucess", CardMgr().AnalyticsLinkCount);
    // Faces are shown only in the last stage, where they form the hand; before that the slots are
    // filled with face 0.
    RefreshLinkCard(isThirdStage);
}

void GameLogic::ReportLink(std::string_view result, int linkCount) {
    OrloFramework::Analytics::GameLinkTaskStatus(result, linkCount, LinkStepName(CardMgr().linkStep), LevelId());
}

int GameLogic::GetLinkStepGold() {
    return LinkStepGold(Rules(), CardMgr().linkStep);
}

void GameLogic::InitLinkGoldNum() {
    View().UpdateLinkGoldNumOnView(GetLinkStepGold());
}

void GameLogic::ShowThirdStage(bool isShow) {
    View().ChangeBombIcon(isShow);
    View().ShowLinkLightSpine(isShow);
}

void GameLogic::RefreshLinkCard(bool isShowColor) {
    int slot = 0;
    for (int face : CardMgr().GetLinkCard()) View().GetLinkCardByIndexToUpdate(slot++, isShowColor ? face : 0, false);
}

void GameLogic::ResetLinkCard() {
    CardMgr().ClearLinkCards();
    View().ClearShowLinkCard();
    for (int slot = 0; slot < linkOneCount; ++slot) View().AddLinkCardOnView(0, true);
    // Stages after the first need more room, which is added on top of the linkOneCount blank
    // slots.
    if (CardMgr().linkStep != LinkStep::one) View().AddLinkAreaLength();
}
