/*
 * Plays a round as a loop of waiting for a turn and making one move. `PlayLevel` alternates
 * `WaitForTurn` and `MakeMove`, and turns to a refill or to giving up when no move is left. Moves
 * are decided from the managers' card lists but carried out by taps, and `Act` compares the game's
 * step counter before and after to tell whether the round took one. Each wait has a limit and
 * throws with the pages that show.
 */
#include "driver/lib/level_player.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cardplay/card/card.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/game_logic.h"
#include "cardplay/round/payouts.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "features/guide/game_guid_manager.h"

namespace {

using RankCounts = std::array<int, kKing + 1>;

std::vector<RoundCard> FaceUpCards() {
    std::vector<RoundCard> cards = CardMgr().GetDeskShowCards();
    std::erase_if(cards, [](const RoundCard& card) { return card->IsBack; });
    return cards;
}

/// How many of these cards can be played in a row, beginning with one of `rank`.
int ChainLength(RankCounts& open, int rank) {
    // Each card is taken out of the counts while the rest of the chain is tried, then put back, so
    // the caller finds `open` unchanged. With one 5, two 6s and one 7, a start at 6 gives 6, 7, 6,
    // 5: a length of 4.
    if (open[rank] == 0) return 0;
    --open[rank];
    const int length = 1 + std::max(ChainLength(open, RankAbove(rank)), ChainLength(open, RankBelow(rank)));
    ++open[rank];
    return length;
}

RoundCard StartOfLongestChain(const std::vector<RoundCard>& playable) {
    RankCounts open{};
    // Counts all face-up cards, not just the playable ones, since later links need not fit the
    // waste yet. Cards that a play would uncover are not foreseen.
    for (const RoundCard& card : FaceUpCards()) ++open[card->CardValue()];
    // Between equal chains, the card that lies on more others.
    return std::ranges::max(playable, {}, [&](const RoundCard& card) {
        return std::pair(ChainLength(open, card->CardValue()), card->bottomCardList.size());
    });
}

/// A card that still flies or turns may leave the finger before it lifts, or come between it and another card.
bool IsAtRest(const RoundCard& card) {
    const engine::Node& node = card.widget->GetNode();
    const bool showsFace = card.widget->cardColor->GetNode().IsActive();
    // The face must agree with the card's state, the node must be unflipped at full width, and it
    // must lie within one unit of its place on the desk.
    return showsFace != card->IsBack && node.Scale().x == 1 && glm::distance(node.Position(), card->CardSourcePos) < 1;
}

std::string TargetOf(const RoundCard& card) {
    return fmt::format("#{}", card.widget->GetNode().Id());
}

bool CanPayForRefill() {
    const HeldraGameConfig* rules = LevelMgr().GetGameConfig(PlayMgr().selectLevelId);
    // An owned refill will do, whatever the gold. The price depends on `AddFiveNum`, so it is
    // worked out anew each time.
    return PlayMgr().GetPlayerAddFive() > 0 ||
           PlayMgr().GetPlayerGoldNum() >= AddFivePrice(*rules, CardMgr().AddFiveNum);
}

bool IsSpotlight(GuideStep step) {
    return step >= GuideStep::PlayCard && step <= GuideStep::Undo;
}

}  // namespace

bool LevelPlayer::PlayLevel(int refills) {
    while (WaitForTurn()) {
        if (MakeMove()) continue;
        // With `refills` at 1, the first dead end may buy and the second gives up. A refill that
        // the round did not take leads to giving up too.
        if (refills-- > 0 && CanPayForRefill() && Refill()) continue;
        // The loop then goes round once more, and `WaitForTurn` ends it when the round is over.
        GiveUp();
    }
    WaitForResult();
    return game_.Find("GameResultView/PanelArea/centerArea/gameWin") != nullptr;
}

void LevelPlayer::ReturnToMap() {
    TapWhenReady(kNext);
    Wait("the map", [&] { return !game_.Shows("GameResultView") && !game_.Shows("GameCloudView"); });
}

void LevelPlayer::Replay() {
    TapWhenReady(kReplay);
    Wait("the replay", [&] { return !game_.Shows("GameResultView"); });
}

bool LevelPlayer::WaitForTurn() {
    Wait(
        "a turn", [&] { return IsRoundOver() || IsTurn(); }, 30);
    return !IsRoundOver();
}

bool LevelPlayer::IsRoundOver() const {
    return game_.Shows("GameResultView") || game_.Shows("GameResultPiggyView") || game_.Shows("GameRedRainView");
}

bool LevelPlayer::IsTurn() const {
    const GameLogic& round = *PlayMgr().gameLogic;
    // `MakeMove` relies on this: it compares desk cards with the top of the waste, so the waste
    // must not be empty.
    if (!round.AcceptsPlays() || !round.AcceptsDraws() || CardMgr().showHandList.empty()) return false;
    if (game_.Find("GameView/NoClickGame") || game_.Shows("GameCloudView")) return false;
    // Other guide steps are waited out, as `MakeMove` has no answer to them.
    if (game_.Shows("GameGuideView") && !IsSpotlight(GuideMgr().CurGuideStep)) return false;
    return std::ranges::all_of(FaceUpCards(), [](const RoundCard& card) { return card.widget->isCanClick; });
}

std::vector<RoundCard> LevelPlayer::PlayableCards() {
    std::vector<RoundCard> cards = FaceUpCards();
    std::erase_if(cards,
                  [](const RoundCard& card) { return !GameUtil::CheckCurCardWithShowHandCardIsLink(*card.data); });
    return cards;
}

bool LevelPlayer::MakeMove() {
    // A spotlight step dictates the move. These cases return true whatever the round made of the
    // tap, so a step that still shows is tried again on the next turn.
    switch (game_.Shows("GameGuideView") ? GuideMgr().CurGuideStep : GuideStep::stepDefault) {
        case GuideStep::PlayCard:
            Play(CardMgr().GetCardByDeskForwardOfValue(CardMgr().GetCardByShowHandPeek()->CardValue()));
            return true;
        case GuideStep::DrawCard: Draw(); return true;
        case GuideStep::WildCard: PlayWild(); return true;
        case GuideStep::Undo: Undo(); return true;
        default: break;
    }
    const std::vector<RoundCard> playable = PlayableCards();
    // Past this line, an empty `playable` means that the stock has a card to draw.
    // `StartOfLongestChain` is called with at least one card, which its maximum needs.
    if (playable.empty() && CardMgr().handList.empty()) return false;
    if (playable.empty() ? Draw() : Play(StartOfLongestChain(playable))) return true;
    throw std::runtime_error("the round ignored a legal move");
}

bool LevelPlayer::Play(const RoundCard& card) {
    // The other face-up cards must rest as well, since one in flight could take the tap.
    Wait("the cards to come to rest", [&] { return IsAtRest(card) && std::ranges::all_of(FaceUpCards(), IsAtRest); });
    return Act(TargetOf(card));
}

bool LevelPlayer::PlayWild() {
    return Play(CardMgr().GetCardByUniversalPeek());
}

bool LevelPlayer::Draw() {
    return Act(kStock);
}

bool LevelPlayer::Undo() {
    return Act(kUndo);
}

bool LevelPlayer::Refill() {
    // The stock is empty here, so this tap is meant to bring up the button, and its result is
    // ignored.
    if (!game_.Find(kRefill)) Draw();
    game_.Run(0.3);  // The button ignores taps while it rises.
    const bool isRefilled = Act(kRefill);
    game_.Run(0.3);  // And so does the stock while it is dealt.
    return isRefilled;
}

void LevelPlayer::GiveUp() {
    if (!game_.Find(kEnd)) Draw();
    TapWhenReady(kEnd);
    TapWhenReady("GameConfirmView/PanelArea/bottomArea/Btn_Quit");
}

void LevelPlayer::WaitForResult() {
    // At 0.2 seconds a glance, this allows at least 200 seconds before the last wait, which throws
    // if there is still no result page.
    constexpr int kMostGlances = 1000;
    for (int glance = 0; glance < kMostGlances && !game_.Shows("GameResultView"); ++glance) {
        CatchFallingCard();
        game_.Run(0.2);
    }
    Wait("the result page", [&] { return game_.CanTap(kNext); });
}

void LevelPlayer::CatchFallingCard() {
    const engine::Node* rain = game_.Find("GameRedRainView/AdaptScreen/LaunchCard");
    if (!rain) return;
    for (const engine::Node* card : rain->Children()) {
        if (std::abs(card->Position().y) < 300 && Driver::CanTap(*card)) {
            game_.Tap(*card);
            // One catch a glance: the tap runs frames, which may change the children being looped
            // over.
            return;
        }
    }
}

void LevelPlayer::Wait(std::string_view what, const std::function<bool()>& condition, double limit) {
    if (game_.RunUntil(condition, limit)) return;
    throw std::runtime_error(fmt::format("waited in vain for {}; the pages are {}", what, game_.Pages()));
}

void LevelPlayer::TapWhenReady(std::string_view target) {
    Wait(target, [&] { return game_.CanTap(target); });
    game_.Tap(target);
}

bool LevelPlayer::Act(std::string_view target) {
    // Read before the tap, as the comparison comes right after it. A tap that lands but changes
    // nothing gives false.
    const int step = CardMgr().GameStep;
    TapWhenReady(target);
    return CardMgr().GameStep != step;
}
