#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cardplay/model/card_base_data.h"
#include "data/rewards/game_prop_item_data.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A card on the screen. It shows its model, turns input into events and carries the animations; it knows no rules.
/// Positions are in its parent's space. A move, a flip, a wiggle and a fade run side by side. A new move takes over
/// from the one under way, which stops where it is: what that one was to do on landing is dropped, but what it was to
/// report is reported at once, so that a card caught in the red rain still takes its slot and gold is still paid.
class Card : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kTemplate = "GUI/Pattros/UIPattros/HeldraCard";
    static constexpr std::string_view kBackSprite = "GUI/Atlas/Card/p_bac";

    static std::string FaceSprite(int colorNum);
    /// The height at which a card is just out of sight, from the screen's centre.
    static float OffScreenY();

    /// Shows `CardData`, which its creator has set.
    void InitCard();
    /// Shows the model's face and turns the card face up.
    void UpdateCardInfo(bool handFlip, float time);
    /// The wild card's back, the bonus back for a special card, such as the bomb's or the PK game's, or the plain one.
    void UpdateCardBack();
    void SetShowBack(bool isShow);
    /// The two faces of the treasure game; they show with the next flip.
    void UpdateBoxCardInfo(PropItemType id, int num);
    void ShowBombCard();
    /// While it is off, taps pass through the card.
    void SetCardClick(bool isClick);

    // `time` is that of each half of the turn.
    void DoFlipCard(bool isBack, float time) { DoFlipScaleCard(isBack, 1, time); }
    void DoFlipScaleCard(bool isBack, float scale, float time);
    void DoHandFlipCard(bool isBack, float time);

    /// Deals it from `p2`; it lands at its place in the layout after `time`, and then calls back.
    void DoMoveLicense(engine::Vec2 p2, float time, Callback callback = {});
    void DoMoveHandMove(engine::Vec2 p2, float time, Callback callback = {});
    /// These two slide it from `p2` to the origin. A wild card that is not being dealt ends there.
    void DoMoveShowHandMove(engine::Vec2 p2, float time);
    void DoMoveUniversalMove(engine::Vec2 p2, float time, bool isLicense);
    /// Throws it, spinning, onto the origin.
    void DoMoveDeskHand();
    void DoRemainHandCardMove(int moveValue);
    /// Wiggles, to show a play that was missed.
    void DoPromptAni();
    /// Rises and fades, and then reports: the callback, and a gold label of `num` unless it is a red-rain card.
    void DoMoveOut(float time, int num, Callback callback = {});
    /// Falls to the mirror image of `startPos`, and ends there.
    void DoMoveFalling(engine::Vec2 startPos, float fallTime);
    /// Spins and hops to its slot in the row of caught cards, and reports its arrival there.
    void DoMoveRedHand(engine::Vec2 targetPos);

    // The gas bomb: it drops in and hides in a desk card; once found, it flies to the gas bar. Both flights end it.
    void DoBombMoveCenter(float moveTime, float insertTime, Callback callback);
    void DoInsertTarget(float insertTime);
    void DoFlipBombMoveCenter(float moveTime, float insertTime, engine::Vec2 targetPos, Callback callback);

    /// Jumps to the end of the move under way.
    void FinishMove() { moveSeq.Complete(); }
    /// Makes it a child of `parent` at scale 1, at rest where it is on the screen.
    void PlaceUnder(engine::Node& parent);
    /// Shadows add up, so a card in a pile needs less of one.
    void SetShadow(float strength);

    static engine::Vec2 Bezier2(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, float t);
    static engine::Vec2 Bezier3(engine::Vec2 start, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 end, float t);
    /// Five points of the curve, without its start.
    static std::vector<engine::Vec2> Bezier2Path(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end);

    std::shared_ptr<CardBaseData> CardData;
    bool isCanClick = false;
    engine::Handle<engine::Node> rect;
    engine::Handle<engine::Image> cardBack;
    engine::Handle<engine::Image> cardColor;

private:
    void Awake() override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { RedRainEvent(); }
    void OnBeginDrag(const engine::PointerEvent&) override;
    void OnClickCallBack();
    void RedRainEvent();

    /// An empty sequence in place of the move under way.
    engine::Tween BeginMove();
    /// Stops the move under way where it is, and makes the report that it had still to make.
    void StopMove();
    /// What the move under way reports when it ends, however it ends.
    void ReportOnArrival(Callback report);

    engine::Handle<engine::Button> btnCard;
    engine::Handle<engine::Text> itemNumTxt;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Image> shadow_;
    engine::Tween moveSeq;
    Callback arrival_;  ///< The report of `moveSeq`, until it has been made.
    engine::Tween flip_;
    engine::Tween prompt_;
    engine::Tween fade_;
};
