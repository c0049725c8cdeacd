/*
 * Helpers that make cards and answer questions about the current round. They keep no state of
 * their own: piles and the link come from CardMgr, the rule rows from LevelMgr by the selected
 * level, and the verdicts from the card, hand and payout functions. The hand checks read the link
 * in the order that GetLinkCard gives.
 */
#include <fmt/format.h>

#include "cardplay/card/card.h"
#include "cardplay/deal/bomb_odds.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/deal/random_pick.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/card_rules.h"
#include "cardplay/round/payouts.h"
#include "cardplay/round/poker_hands.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/sound/sound_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

std::shared_ptr<CardBaseData> GameUtil::CreateCardBaseData(int colorNum, CardBaseData::CardArea area, bool isBack) {
    return std::make_shared<CardBaseData>(CardBaseData{.IsBack = isBack, .ColorNum = colorNum, .GetCardArea = area});
}

Card& GameUtil::CreateCard(std::shared_ptr<CardBaseData> cardData) {
    Card& card = engine::Instantiate(Card::kTemplate, engine::Scene::Root()).Add<Card>();
    // InitCard takes no arguments, so the data has to be in place before it runs.
    card.CardData = std::move(cardData);
    card.InitCard();
    return card;
}

std::string GameUtil::GetNameByColorNum(int colorNum) {
    const std::string_view suit = SuitName(CardBaseData::CardColorType{SuitOf(colorNum)});
    // A face without a suit gets the short form: rank 5 gives "p5", and with a suit the name has
    // the suit between "p_" and "_5".
    return suit.empty() ? fmt::format("p{}", RankOf(colorNum)) : fmt::format("p_{}_{}", suit, RankOf(colorNum));
}

int GameUtil::CheckDeskCardNum() {
    return static_cast<int>(CardMgr().DeskCards().size());
}

bool GameUtil::CheckCurCardWithShowHandCardIsLink(const CardBaseData& clickCard) {
    const RoundCard top = CardMgr().GetCardByShowHandPeek();
    // With an empty waste there is nothing to play on, so the answer is no.
    return top && CanPlayOn(clickCard, *top.data);
}

bool GameUtil::CheckTopIsCard(const CardBaseData& targetCard) {
    // True for a card that is covered, so a card free to be played gives false.
    return CardMgr().IsCovered(targetCard);
}

// Only ranks count here, so a wild card on the waste, which has none, finds just the Aces and Queens.
bool GameUtil::FindDeskLinkHand(bool isPlayAni) {
    const RoundCard top = CardMgr().GetCardByShowHandPeek();
    if (!top) return false;
    GameCardManager::Pile playable = CardMgr().GetDeskShowCards();
    // GetDeskShowCards returns the pile by value here, so dropping cards from it leaves the desk
    // as it is.
    std::erase_if(playable, [&](const RoundCard& card) { return !AreNeighbours(card->ColorNum, top->ColorNum); });
    // The answer is the same with or without the prompt; isPlayAni adds just the sound, the
    // animation and the event.
    if (isPlayAni && !playable.empty()) {
        SoundMgr::GetInstance().Play2DSound(AudioType::SPassCard);
        for (const RoundCard& card : playable) {
            card.widget->DoPromptAni();
            EventManager::Trigger(Event::CLEARHANDCARDPRO);
        }
    }
    return !playable.empty();
}

CardConfigType GameUtil::CheckCardType() {
    // Gives one kind, the best. The checks below test one kind each, so more than one of them can
    // hold for the same link: 5 to 9 of one suit is both a straight flush and a straight.
    return KindOfHand(CardMgr().GetLinkCard());
}

bool GameUtil::CheckHuangJia() {
    return IsRoyalFlush(CardMgr().GetLinkCard());
}

bool GameUtil::CheckTongHua() {
    return IsStraightFlush(CardMgr().GetLinkCard());
}

bool GameUtil::CheckShunZi() {
    return IsStraight(CardMgr().GetLinkCard());
}

bool GameUtil::CheckHuLu() {
    return IsFullHouse(CardMgr().GetLinkCard());
}

bool GameUtil::CheckLianPai() {
    return IsRun(CardMgr().GetLinkCard());
}

int GameUtil::GetCardTypeGold(CardConfigType cardType) {
    const HeldraGameConfig* rules = LevelMgr().GetGameConfig(PlayMgr().selectLevelId);
    // A level without a rule row pays nothing, and the score below follows the same rule.
    return rules ? PokerHandGold(*rules, cardType) : 0;
}

float GameUtil::GetLinkCardTypeScore(CardConfigType cardType) {
    const HeldraGameConfig* rules = LevelMgr().GetGameConfig(PlayMgr().selectLevelId);
    return rules ? PokerHandScore(*rules, cardType) : 0;
}

engine::Handle<Card> GameUtil::GasBombProbality() {
    const HeldraGasBombConfig* row = LevelMgr().GetGasBombConfig(PlayMgr().selectLevelId);
    if (!HasGasBomb(row)) return {};
    // One roll picks the layer and a second random choice picks the card in it, so cards in a
    // small layer are hit more often than those in a large one.
    const auto layer = CardMgr().GetDeskardsByIndex(BombLayer(row->bornProbality, RollPercent(GameUtil::Random())));
    // The chosen layer may have no cards left, and then there is no bomb, just as for a level
    // without one.
    return layer.empty() ? nullptr : RandomElement(layer, GameUtil::Random()).widget;
}
