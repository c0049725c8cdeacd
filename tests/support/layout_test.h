#pragma once

#include <string_view>

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

/// An engine without the game's scene, for tests that write their own small layout.
class LayoutTest : public GameTest {
protected:
    engine::Node& Show(std::string_view xml) {
        ReplaceAsset("Test/Page.xml", xml);
        StartEngine();
        return engine::Instantiate("Test/Page", engine::Scene::Root());
    }
};
