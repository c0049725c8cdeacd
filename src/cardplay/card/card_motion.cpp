/*
 * Animates a card with separate tweens for move, flip, wiggle and fade. Every move starts with
 * BeginMove, which settles the one before it, and then chains its steps. A result that must
 * survive an interruption goes through ReportOnArrival, while a plain Then step is lost with its
 * move.
 */
#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "cardplay/card/card.h"
#include "cardplay/level_page/game_view.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/sound/sound_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"

using namespace engine;

namespace {

/// A card that is due later than this waits in the dealer's deck, so that a large desk does not drift in as one lump.
constexpr float kLongestDealFlight = 0.9f;
constexpr float kFullTurn = 360;
constexpr float kHopHeight = 100;
constexpr int kBezierPoints = 5;

}  // namespace

// The returned tween and `moveSeq` stand for the same sequence, so steps may be added through
// either.
Tween Card::BeginMove() {
    StopMove();
    return moveSeq = Sequence(*rect);
}

void Card::StopMove() {
    moveSeq.Kill();
    // `arrival_` is emptied before the report runs. If the report starts another move, that move
    // finds nothing left to report, and nothing is reported twice.
    if (const Callback report = std::exchange(arrival_, {})) report();
}

// Call it after BeginMove; a report set earlier would be fired at once by the StopMove inside it.
void Card::ReportOnArrival(Callback report) {
    arrival_ = std::move(report);
    moveSeq.Then([this] {
        if (const Callback arrived = std::exchange(arrival_, {})) arrived();
    });
}

void Card::PlaceUnder(Node& parent) {
    // Wiggle and flip are completed, not killed, so that the card is not moved over at a slanted
    // angle or half its width.
    prompt_.Complete();
    flip_.Complete();
    StopMove();
    rect->SetParent(parent, Keep::World);
    // Keeping the place in the world can change the local scale, so this comes last.
    rect->SetScale(1);
}

void Card::DoFlipScaleCard(bool isBack, float scale, float time) {
    flip_.Complete();
    // The sides are swapped at width 0, when neither can be seen. A `time` of 0.2 makes a turn of
    // 0.4.
    flip_ = Sequence(*rect)
                .Append(rect->ScaleXTo(0, time))
                .Call([this, isBack] { SetShowBack(isBack); })
                .Append(rect->ScaleXTo(scale, time));
}

void Card::DoHandFlipCard(bool isBack, float time) {
    flip_.Complete();
    // Unlike the plain flip, the card also grows to 1.2 in height during the first half and
    // returns to 1 in the second.
    flip_ = Sequence(*rect)
                .Append(rect->ScaleXTo(0, time).Ease(Ease::InSine))
                .Join(rect->ScaleYTo(1.2f, time))
                .Call([this, isBack] { SetShowBack(isBack); })
                .Append(rect->ScaleTo(1, time));
}

void Card::DoMoveLicense(Vec2 p2, float time, Callback callback) {
    // A `time` of 1.5 waits 0.6 and flies 0.9; a `time` of 0.5 flies at once. Both land exactly
    // after `time`.
    const float flight = std::min(time, kLongestDealFlight);
    rect->SetPosition(p2);
    SetShadow(0);
    BeginMove()
        .Wait(time - flight)
        .Append(rect->MoveTo(CardData->CardSourcePos, flight))
        .Join(rect->RotateTo(CardData->CardAngle, flight))
        .Join(shadow_->FadeTo(1, flight))
        .Then([callback = std::move(callback)] {
            SoundMgr::GetInstance().Play2DSound(AudioType::SNOutCard);
            if (callback) callback();
        });
}

void Card::DoMoveHandMove(Vec2 p2, float time, Callback callback) {
    BeginMove().Append(rect->MoveTo(p2, time).Ease(Ease::InOutSine));
    if (callback) moveSeq.Then(std::move(callback));
}

void Card::DoMoveShowHandMove(Vec2 p2, float time) {
    rect->SetPosition(p2);
    DoMoveHandMove({}, time);
    // No callback was passed, so the slide is still the last step and Join runs the fade beside
    // it.
    moveSeq.Join(shadow_->FadeTo(0, time));
}

void Card::DoMoveUniversalMove(Vec2 p2, float time, bool isLicense) {
    DoMoveShowHandMove(p2, time);
    if (!isLicense) moveSeq.Then([this] { rect->Destroy(); });
}

void Card::DoMoveDeskHand() {
    const Vec2 from = rect->Position();
    // From (200, -400) the path goes through (100, -100) to the origin. The shadow fades from 0.7
    // to 0.9 and so ends with the flight.
    BeginMove()
        .Append(rect->MoveAlong({{from.x / 2, from.y + 300}, {}}, 0.9f))
        .Join(rect->RotateBy(kFullTurn, 0.7f))
        .Insert(0.7f, shadow_->FadeTo(0, 0.2f));
}

void Card::DoRemainHandCardMove(int moveValue) {
    if (!rect) return;
    FinishMove();  // The shift counts from the card's place in the stock, not from somewhere on its way there.
    // Two quick shifts of 40 therefore add up to 80.
    DoMoveHandMove(rect->Position() + Vec2(moveValue, 0), 0.1f);
}

void Card::DoPromptAni() {
    // A restart in mid-swing would take the slanted angle for the resting one and leave the card
    // there.
    if (prompt_.IsRunning()) return;
    const float start = rect->Angle();
    prompt_ = Sequence(*rect);
    // From an angle of 10 it swings to -20, 10, 40, 10 and then the same again, eight steps of
    // 0.05, and ends where it began.
    for (const float turn : {-30.f, 30.f, -30.f, 30.f}) {
        prompt_.Append(rect->RotateTo(start + turn, 0.05f)).Append(rect->RotateTo(start, 0.05f));
    }
}

void Card::DoMoveOut(float time, int num, Callback callback) {
    if (!rect) return;
    BeginMove().Append(rect->MoveYTo(rect->Position().y + 80, time));
    // The fade is not part of the move, so BeginMove has not stopped an earlier one.
    fade_.Kill();
    fade_ = rect->Get<Group>().FadeTo(0, time);
    ReportOnArrival([this, num, callback = std::move(callback)] {
        if (callback) callback();
        // Looked up on arrival and not at the start, since the page may have closed in the
        // meantime.
        const Handle<GameView> page = PlayMgr().gameView;
        if (rect && page && !CardData->IsRedRain) {
            GameUtil::CreateAniGoldOne(*page->gameUIArea, *rect, static_cast<float>(num));
        }
    });
}

void Card::DoMoveFalling(Vec2 startPos, float fallTime) {
    // A start height of 900 gives an end at -900; x does not change.
    BeginMove().Append(rect->MoveYTo(-startPos.y, fallTime)).Then([this] { rect->Destroy(); });
}

void Card::DoMoveRedHand(Vec2 targetPos) {
    // The jump already ends at `targetPos`, so the last step holds the card there for half a
    // second and the event follows after 1.5.
    BeginMove()
        .Append(rect->RotateBy(kFullTurn, 1))
        .Join(rect->JumpTo(targetPos, kHopHeight, 1, 1))
        .Append(rect->MoveTo(targetPos, 0.5f));
    ReportOnArrival([this] { EventManager::Trigger(Event::ADDREDHANDPOS, *this); });
}

void Card::DoBombMoveCenter(float moveTime, float insertTime, Callback callback) {
    BeginMove().Append(rect->MoveYTo(0, moveTime));
    // Without a callback the card stays at the centre line and no insertion follows.
    if (!callback) return;
    moveSeq.Then([this, insertTime, callback = std::move(callback)] {
        callback();
        DoInsertTarget(insertTime);
    });
}

void Card::DoInsertTarget(float insertTime) {
    const Handle<Card> target = GameUtil::GasBombProbality();
    if (!target) return rect->Destroy();
    // Moves use the parent's space, so the target's world position is converted. It is read once,
    // and a target that moves later is not followed.
    BeginMove()
        .Append(rect->JumpTo(rect->Parent()->ToLocal(target->rect->WorldPosition()), kHopHeight, 1, insertTime))
        .Join(rect->RotateTo(target->CardData->CardAngle, insertTime))
        .Then([this, target] {
            // The target may have gone during the flight.
            if (target) {
                // The model changes first, because UpdateCardBack picks the picture from it.
                target->CardData->CardProp = CardBaseData::CardPropType::bomb;
                target->UpdateCardBack();
            }
            rect->Destroy();
        });
}

void Card::DoFlipBombMoveCenter(float moveTime, float insertTime, Vec2 targetPos, Callback callback) {
    BeginMove()
        .Wait(0.5f)
        .Append(rect->JumpTo({}, 2 * kHopHeight, 1, moveTime))
        .Join(rect->ScaleTo(2, moveTime))
        .Append(rect->RotateTo(-30, 0.1f))
        .Append(rect->MoveTo(targetPos, insertTime))
        .Join(rect->ScaleTo(0, insertTime));
    // Without a callback nothing destroys the card, which then remains at scale 0.
    if (!callback) return;
    moveSeq.Then([this, callback = std::move(callback)] {
        callback();
        rect->Destroy();
    });
}

// Blends twice: for (0, 0), (10, 20), (20, 0) and t = 0.5 the first blends give (5, 10) and (15,
// 10), and their middle is (10, 10).
Vec2 Card::Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
    return glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t);
}

// A cubic curve is the blend of two quadratic ones that share the control points.
Vec2 Card::Bezier3(Vec2 start, Vec2 c1, Vec2 c2, Vec2 end, float t) {
    return glm::mix(Bezier2(start, c1, c2, t), Bezier2(c1, c2, end, t), t);
}

std::vector<Vec2> Card::Bezier2Path(Vec2 start, Vec2 control, Vec2 end) {
    std::vector<Vec2> points;
    for (int i = 1; i <= kBezierPoints; ++i) {
        // t runs through 0.2, 0.4, 0.6, 0.8 and 1, so the last point is `end` itself. The cast
        // keeps 1 / 5 from becoming 0.
        points.push_back(Bezier2(start, control, end, static_cast<float>(i) / kBezierPoints));
    }
    return points;
}
