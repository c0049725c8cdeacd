/*
 * Swings an arrow to and fro without end over a distance of 50: each one-second move, once done,
 * starts the next with its ends swapped. `PlayAni` sets out from the node's present position,
 * `MoveAni` from `startPos`.
 */
#include "features/guide/game_guide_arrow.h"

using namespace engine;

namespace {

constexpr float kDistance = 50;
constexpr float kSeconds = 1;

void Swing(Node& arrow, Vec2 from, Vec2 to) {
    arrow.MoveTo(to, kSeconds).Then([&arrow, from, to] { Swing(arrow, to, from); });
}

}  // namespace

void GameGuideArrow::PlayAni(bool isHor) {
    const Vec2 from = GetNode().Position();
    Swing(GetNode(), from, from + (isHor ? Vec2(kDistance, 0) : Vec2(0, kDistance)));
}

void GameGuideArrow::MoveAni() {
    Swing(GetNode(), startPos, startPos - Vec2(0, kDistance));
}
