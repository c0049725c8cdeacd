/*
 * Checks the timing of the wipe between scenes, and that a scene loaded by name comes and goes
 * without disturbing the game.
 */
#include "core/scenes/scene_fade_in_out.h"
#include "core/scenes/scene_mgr.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "ui/ui_root.h"

using namespace engine;

namespace {

using Scenes = GameTest;

TEST_F(Scenes, TheWipeClosesWaitsAndOpens) {
    StartEngine();
    game->RunFrames(1);
    std::vector<double> times;
    const auto note = [&] { times.push_back(Time::Now()); };
    // One callback serves both moments, so the first time is when the wipe has closed and the
    // second comes about a second later.
    UIRoot::Instance().jumpScene->StartFadeScene(note, note);
    game->Run(3);
    ASSERT_EQ(times.size(), 2);
    // The tolerances leave room for frames, including the one run before the wipe.
    EXPECT_NEAR(times[0], 0.5, 0.07);
    EXPECT_NEAR(times[1], 1.5, 0.15);
}

TEST_F(Scenes, AnotherSceneLeavesTheGameRunning) {
    Launch();
    Scene::Define("Other", [] { Node::Create("other"); });
    std::string loaded;
    SceneMgr::Inst().LoadSceneAsync("Other", [&] { loaded = SceneMgr::CurAcitveSceneName(); }, {});
    game->RunFrames(2);
    EXPECT_EQ(loaded, "Other");
    SceneMgr::Inst().RemoveScene("Other");
    game->RunFrames(2);
    EXPECT_FALSE(Scene::Root().Find("other"));
    // The island view was there before the other scene and must outlive its removal.
    EXPECT_TRUE(game->Shows("GameIsLandView"));
}

}  // namespace
