/*
 * Draws a map box from its saved state, and lets a closed one with a rig wobble at random
 * intervals.
 */
#include "features/treasure/game_box_item.h"

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/anim/rig.h"
#include "engine/widgets/image.h"
#include "map/island_sprite.h"

using namespace engine;

namespace {

float DrawWaitTime() {
    return static_cast<float>(GameUtil::Draw(2, 7));
}

}  // namespace

void GameBoxItem::Awake() {
    waitTime = DrawWaitTime();
}

void GameBoxItem::InitUI(int id) {
    boxId = id;
    // Cleared first, so that a box set up again as open stops wobbling.
    wobbles_ = false;
    if (!PlayMgr().GetLocalBoxData(boxId)) return;
    const bool opened = !PlayMgr().CheckBoxOpen(boxId, false);
    if (auto* picture = GetNode().TryGet<Image>()) {
        picture->SetSprite(IslandSprite(opened ? "img_side_tresure_selected" : "img_side_tresure"));
    } else {
        GetNode().Get<Rig>().Loop(opened ? "open" : "loop");
        wobbles_ = !opened;
    }
}

void GameBoxItem::Update(float deltaTime) {
    if (!wobbles_) return;
    curTime += deltaTime;
    if (curTime < waitTime) return;
    // Counting restarts as the wobble begins, so the wait includes the animation. The next wait is
    // drawn when it ends.
    curTime = 0;
    GetNode().Get<Rig>().Play("move", [this] {
        waitTime = DrawWaitTime();
        GetNode().Get<Rig>().Loop("loop");
    });
}
