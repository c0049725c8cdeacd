/*
 * Drives tweens on one node through simulated time and compares where the node stands with values
 * worked out by hand. The fixture starts the engine before it creates that node. Time moves on
 * when a test calls Run, so a check reads the state left by the last Run, Complete or KillTweens.
 */
#include "engine/scene/node.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class Tweens : public GameTest {
protected:
    Tweens() {
        StartEngine();
        node = Node::Create("node");
    }

    Handle<Node> node;
};

TEST_F(Tweens, ReadTheirStartAtTheFirstUpdateAndEaseOutByDefault) {
    node->MoveTo({100, 0}, 1);
    node->SetPosition({20, 0});
    game->Run(0.5);
    // The move starts from 20, set after MoveTo was called. Halfway, a quadratic ease-out has
    // covered 0.75 of the way: 20 + 80 * 0.75 = 80. A start read at the call would give 75.
    EXPECT_NEAR(node->Position().x, 80, 0.01);
    game->Run(0.6);
    EXPECT_EQ(node->Position(), Vec2(100, 0));
}

TEST_F(Tweens, ASequenceKeepsItsOrderHoweverLongTheFramesAre) {
    // The steps last 0.3 s in all, so a frame of 1/3 s spans the whole sequence, yet each callback
    // must still see the values of its own moment.
    for (const float frame : {1.f / 60, 1.f / 3}) {
        game->SetFrameSeconds(frame);
        node->placement = {};
        std::vector<Vec2> seen;
        const auto look = [&] { seen.emplace_back(node->Position().x, node->Scale().x); };
        Sequence(*node)
            .Append(node->MoveXTo(10, 0.1f))
            .Join(node->ScaleTo(2, 0.05f))
            .Call(look)
            .Wait(0.1f)
            .Append(node->MoveXTo(30, 0.1f))
            .Then(look);
        game->Run(1);
        EXPECT_THAT(seen, testing::ElementsAre(Vec2(10, 2), Vec2(30, 2))) << frame;
    }
}

TEST_F(Tweens, CompletingRunsTheCallbacksAndKillingDoesNot) {
    int ends = 0;
    const Tween flight = node->MoveAlong({{50, 300}, {100, 0}}, 1).Then([&] { ++ends; });
    game->Run(0.3);
    EXPECT_GT(node->Position().y, 200);
    flight.Complete();
    EXPECT_EQ(node->Position(), Vec2(100, 0));

    Sequence(Node::Create("page")).Append(node->JumpTo({0, 0}, 100, 1, 1)).Then([&] { ++ends; });
    game->Run(0.3);
    // The jump runs inside a sequence made for another node, and killing by the moved node must
    // still stop it.
    KillTweens(*node);
    const Vec2 caught = node->Position();
    game->Run(2);
    EXPECT_EQ(node->Position(), caught);
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweens, ALoopGoesBackAndForth) {
    Sequence(*node).Append(node->MoveYTo(60, 1).Ease(Ease::Linear)).Loop(Tween::kForever, true);
    // Runs add up to 0.75, 1.5, 2.25 and 3 s: 45 on the way up, 30 on the way back, 15 on the
    // third pass, then its end at 60.
    for (const float expected : {45, 30, 15, 60}) {
        game->Run(0.75);
        EXPECT_NEAR(node->Position().y, expected, 0.01);
    }
}

TEST_F(Tweens, ReparentingCanKeepThePlaceOnTheScreen) {
    Node& parent = Node::Create("parent");
    parent.placement = {.pivot{0, 1}, .anchoredPosition{300, -40}, .sizeDelta{200, 100}, .scale{2, 2}, .angle = 90};
    node->placement = {.anchoredPosition{10, 20}, .sizeDelta{50, 80}, .angle = 30};
    const auto before = node->WorldCorners();
    node->SetParent(parent, Keep::World);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_LT(glm::distance(node->WorldCorners()[corner], before[corner]), 0.01);
}

}  // namespace
