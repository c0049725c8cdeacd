#include "ui/widgets/screen_adapters.h"

#include "data/util/game_util.h"
#include "engine/layout/attributes.h"
#include "engine/scene/node.h"

void GameAdaptScreen::Load(engine::Attributes& attributes) {
    attributes.Read("target", tarTransform);
}

void GameAdaptScreen::Start() {
    const float factor = GameUtil::GetScreenRote();
    if (factor > 1) GetNode().At(tarTransform).SetScale(factor >= 2 ? 0.4f : 0.7f);
}

void GameAdaptHide::Start() {
    if (GameUtil::GetScreenRote() >= 2) GetNode().SetActive(false);
}
