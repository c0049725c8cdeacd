#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

/// The number of a card in the editor.
class CardLayoutData : public engine::Component {
public:
    explicit CardLayoutData(int cardIndex) : CurCardIndex(cardIndex) {}

    const int CurCardIndex;
};

/// The editor of desk layouts: it stacks layers of cards, and exports them with their covers to sLevel.csv.
/// Cards go into the newest layer.
class CardLayoutFunc : public engine::Component {
public:
    void OnClickAddLayout();
    void OnClickAddCard();
    void OnClickDelCard();
    /// Turns the selected card to a whole number of degrees.
    void onclickEnd(const std::string& text);
    /// Exports into the folder of the setting "layoutExportFolder", or else Export/ in the data folder.
    void OnClickCreate();
    void SetCurSelectCard(CardLayoutData& card);

private:
    void Start() override;

    /// Bottom first. A layer's children are its cards, in the order of placing.
    std::vector<engine::Handle<engine::Node>> layers_;
    /// The highest number that has been handed out.
    int cardIndex = 0;
    /// The numbers of deleted cards, which are used again first.
    std::deque<int> useIndex;
    engine::Handle<CardLayoutData> curCardLayoutData;
};

/// Selects its card at a press, and keeps it under the pointer in a drag.
class CardLayoutMove : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    explicit CardLayoutMove(CardLayoutFunc& editor) : layoutFunc(editor) {}

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const engine::PointerEvent& event) override { GetNode().SetWorldPosition(event.position); }
    void OnEndDrag(const engine::PointerEvent& event) override { OnDrag(event); }

    engine::Handle<CardLayoutFunc> layoutFunc;
};
