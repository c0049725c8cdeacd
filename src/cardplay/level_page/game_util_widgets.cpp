/*
 * Builds two small widgets of the level page in code: the countdown bar, and a gold label that
 * rises and fades.
 */
#include "cardplay/level_page/game_time_process.h"
#include "cardplay/level_page/gold_label.h"
#include "core/resources/asset_path.h"
#include "data/util/game_util.h"
#include "engine/core/strings.h"
#include "engine/layout/layout.h"
#include "engine/scene/canvas.h"

using namespace engine;

// The bar comes back idle. The caller still has to give it a time and a callback, and then start
// it.
GameTimeProcess& GameUtil::AddTimeProcess(Node& parent) {
    return Instantiate(AssetPath::UIPattro("TimeProcessView"), parent).Add<GameTimeProcess>();
}

void GameUtil::CreateAniGoldOne(Node& parent, const Node& targetTransform, float num) {
    constexpr float kSeconds = 0.5f;
    Node& label = GoldLabel::Spawn(parent, FloatText(num));
    // The target may hang under another parent, so its world position is converted into this
    // parent's space before the offset of 80 is added.
    label.SetPosition(parent.ToLocal(targetTransform.WorldPosition()) + Vec2(0, 80));
    // Rise and fade run together for half a second. Only then does the label go back to GoldLabel,
    // so it must not be recycled elsewhere in the meantime.
    Sequence(label)
        .Append(label.MoveYTo(label.Position().y + 20, kSeconds))
        .Join(label.Get<Group>().FadeTo(0, kSeconds).Ease(Ease::InCubic))
        .Then([&label] { GoldLabel::Recycle(label); });
}
