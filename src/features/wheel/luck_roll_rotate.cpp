/*
 * Keeps a wheel turning for show: TurnRoll picks a stop, and Update steps the spin and, at rest,
 * sets a timer that calls TurnRoll again.
 */
#include "features/wheel/luck_roll_rotate.h"

#include "core/timers/timer_mgr.h"
#include "data/util/game_util.h"
#include "engine/layout/attributes.h"
#include "engine/scene/node.h"

namespace {

constexpr float kRestSeconds = 5;

}  // namespace

void LuckRollRotate::Load(engine::Attributes& attributes) {
    attributes.Read("panel", RollPanel);
}

void LuckRollRotate::TurnRoll() {
    if (!spin_.IsTurning()) spin_.Start(GameUtil::Draw(1, 6));
}

void LuckRollRotate::Update(float deltaTime) {
    if (spin_.Step(deltaTime)) {
        // Step is true once a spin, so timers don't pile up.
        TimerMgr::Instance().AddTimer(*this, TimerName::kLuckRollSelf, kRestSeconds, [this] { TurnRoll(); });
    }
    GetNode().At(RollPanel).SetAngle(spin_.Angle());
}
