#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "cardplay/model/card_face.h"

/// One card, apart from how it is shown. Its widget and the round state share the record.
struct CardBaseData {
    enum class CardColorType { spades = 1, hearts, clubs, diamonds };
    enum class CardArea { DeskArea, HandArea, UniversalArea };
    /// `bomb` hides the gas bomb, `box` belongs to the treasure game and `king` to the PK mode.
    enum class CardPropType { None, bomb, box, king };

    CardColorType CardColor() const { return static_cast<CardColorType>(SuitOf(ColorNum)); }
    int CardValue() const { return RankOf(ColorNum); }

    /// Index 0 stands for no card and adds nothing.
    void AddTopCard(int index) {
        if (index != 0) topCardList.push_back(index);
    }
    void AddBottomCard(int index) {
        if (index != 0) bottomCardList.push_back(index);
    }
    const std::vector<int>& GetTopCardList() const { return topCardList; }
    const std::vector<int>& GetBottomCardList() const { return bottomCardList; }

    std::vector<int> topCardList;     ///< Indexes of the cards of the layer above that lie on this one.
    std::vector<int> bottomCardList;  ///< Indexes of the cards of the layer below that it lies on.
    bool IsEnterHand = false;         ///< It lies on the waste.
    bool IsRedRain = false;
    bool IsCommonGame = true;  ///< False in the red rain, the PK mode and the treasure game.
    bool IsBack = false;
    int ColorNum = 0;  ///< The face (card_face.h).
    glm::vec2 CardPos{};
    glm::vec2 CardSourcePos{};  ///< Where the deal brings it.
    glm::vec2 CardPosInHand{};  ///< Where an undo puts it back in the stock.
    float CardAngle = 0;        ///< Degrees.
    CardArea GetCardArea = CardArea::DeskArea;
    int Index = 0;           ///< Its number within its layer or pile.
    int LayerIndex = 0;      ///< From 1, the lowest desk layer; 0 off the desk.
    bool Universal = false;  ///< A wild card.
    CardPropType CardProp = CardPropType::None;
};

/// The member's name, as sprite names use it: "hearts". Empty for a card without a face.
constexpr const char* SuitName(CardBaseData::CardColorType suit) {
    switch (suit) {
        case CardBaseData::CardColorType::spades: return "spades";
        case CardBaseData::CardColorType::hearts: return "hearts";
        case CardBaseData::CardColorType::clubs: return "clubs";
        case CardBaseData::CardColorType::diamonds: return "diamonds";
    }
    return "";
}
