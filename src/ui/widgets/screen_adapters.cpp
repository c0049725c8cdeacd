/*
 * Adapts decorations to small screens, once at their start, by the factor that
 * GameUtil::GetScreenRote gives.
 */
#include "ui/widgets/screen_adapters.h"

#include "data/util/game_util.h"
#include "engine/layout/attributes.h"
#include "engine/scene/node.h"

namespace {

/// The fit factor of a screen of half the design's size.
constexpr float kTinyScreenFactor = 2;
constexpr float kScaleOnTinyScreen = 0.4f;
constexpr float kScaleOnSmallScreen = 0.7f;

}  // namespace

void GameAdaptScreen::Load(engine::Attributes& attributes) {
    attributes.Read("target", tarTransform);
}

void GameAdaptScreen::Start() {
    const float factor = GameUtil::GetScreenRote();
    if (factor <= 1) return;
    // A factor of 1.5 gives a scale of 0.7, and 2 or more gives 0.4. The scale is set outright and
    // replaces the one from the layout.
    GetNode().At(tarTransform).SetScale(factor >= kTinyScreenFactor ? kScaleOnTinyScreen : kScaleOnSmallScreen);
}

void GameAdaptHide::Start() {
    if (GameUtil::GetScreenRote() >= kTinyScreenFactor) GetNode().SetActive(false);
}
