/*
 * Follows one scene renderer while a new picture is decoded: the frame submitted last stays on the
 * screen and does not count as new. Each step builds the draw list, asks whether there is a new
 * frame, and submits it when the test wants it shown.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/picture_budget.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "support/painting_test.h"

using namespace engine;

namespace {

using HeldFrames = PaintingTest;

TEST_F(HeldFrames, AFrameHeldWhileItsPicturesAreDecodedIsNotSubmittedAgain) {
    SceneRenderer scene(renderer.get(), PictureBudget{});
    // With no new picture waiting, the first frame is complete, which gives the later steps a
    // submitted frame to hold.
    scene.BuildDrawList();
    ASSERT_TRUE(scene.ShowsEverything());
    EXPECT_TRUE(scene.HasNewFrame());
    scene.Submit();
    EXPECT_FALSE(scene.HasNewFrame());

    // A picture never drawn before is decoded while the frame before is shown again.
    Node& card = Node::Create("card");
    Image& image = card.Add<Image>();
    image.SetSprite(face);
    image.SetNativeSize();
    scene.BuildDrawList();
    ASSERT_FALSE(scene.ShowsEverything());
    EXPECT_FALSE(scene.HasNewFrame()) << "held, the frame on the screen is the one submitted";
    scene.Redraw();
    EXPECT_TRUE(scene.HasNewFrame()) << "unless the window must be drawn anew";
    scene.Submit();

    // Decoding goes on beside this thread, so the list is rebuilt until the picture is there. The
    // limit of 1000 rounds makes a picture that never arrives fail the test instead of hanging it.
    for (int frame = 0; frame < 1000 && !scene.ShowsEverything(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        scene.BuildDrawList();
    }
    ASSERT_TRUE(scene.ShowsEverything());
    EXPECT_TRUE(scene.HasNewFrame());
    card.Destroy();
}

}  // namespace
