/*
 * Checks that the pool gives out a recycled node again and never counts one that is waiting,
 * destroyed or already in it.
 */
#include "core/resources/pool_helper.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using Pool = GameTest;

TEST_F(Pool, UsesLivingInstancesAgainAndDestroysStrangers) {
    StartEngine();
    const Layout& layout = *Layout::Load("GUI/Shared/Label");
    const Handle<Node> stranger = Node::Create("stranger");
    // This node was not spawned from the layout, so Recycle destroys it and the handle turns
    // false.
    PoolHelper::Recycle(&layout, *stranger);
    EXPECT_FALSE(stranger);

    const Handle<Node> lost = PoolHelper::Spawn(layout), kept = PoolHelper::Spawn(layout);
    PoolHelper::Recycle(&layout, *lost);
    PoolHelper::Recycle(&layout, *kept, 1);
    lost->Destroy();
    // One node has been destroyed while in the pool, and the other waits out its delay of one
    // second.
    EXPECT_EQ(PoolHelper::Count(layout), 0);
    game->Run(1.1);
    EXPECT_FALSE(kept->IsActive());
    // Recycling a node that is already back must not add it twice.
    PoolHelper::Recycle(&layout, *kept);
    EXPECT_EQ(PoolHelper::Count(layout), 1);

    EXPECT_EQ(&PoolHelper::Spawn(layout, {5, 7}), kept.Get());
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(kept->Position(), Vec2(5, 7));
}

}  // namespace
