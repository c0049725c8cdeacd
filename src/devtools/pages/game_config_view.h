#pragma once

#include "cardplay/deal/game_card_lib_manager.h"
#include "ui/ui_page.h"

namespace engine {
class InputField;
}

/// One row of the card-library page: a group's kind of poker hand and its number of cards.
class CardConfigInfo : public engine::Component {
public:
    /// Throws, with the reason, when the count is no number.
    GroupConfig ToGroup() const;

    CardConfigType curCardType = CardConfigType::lianpai;

private:
    void Awake() override;
    void OnClickDropDown(int index);
    void OnClickCardNumEnd(const std::string& text);

    engine::Handle<engine::InputField> cardNum;
    int num = 0;
};

/// Composes a card library and the stock's weights by hand. With both test flags on, it opens in place of the island.
class GameConfigView : public UIPage {
public:
    GameConfigView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    /// Refuses with a toast, and changes nothing, when the inputs cannot make a library.
    void OnClickCreateBtn();

private:
    void BindWeights();
    void RebuildGroups();
    void WriteInputsTo(GameCardLibManager& library) const;

    engine::Handle<engine::Node> contentObj;
    engine::Handle<engine::InputField> total;
    engine::Handle<engine::InputField> point;
    engine::Handle<engine::InputField> group;
};
