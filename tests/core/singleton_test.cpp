/*
 * Checks the singleton bases: when an instance is made, how often, and what becomes of a second
 * one. The small types at the top each take one base, and RoutoUtil stands for the bases that live
 * on a node and also runs delayed calls. The fixture starts the engine first, as those need a
 * scene.
 */
#include "core/singleton/singleton.h"

#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "core/singleton/vesk_singleton.h"
#include "core/util/routo_util.h"
#include "support/game_test.h"

using namespace engine;
using namespace OrloFramework;

namespace {

struct Plain : Singleton<Plain> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Vesk : Heldra::Utils::VeskSingleton<Vesk> {};

/// Slow to make, so that threads that ask at once all find it missing.
struct Locked : Heldra::Utils::Singleton<Locked> {
    // Counts before it sleeps, so a second construction would show in the count even if its result
    // were thrown away.
    Locked() {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    static inline std::atomic<int> made = 0;
};

// Its kind tells the base to find an instance in the scene, not to make one.
struct Placed : TarnSingleton<Placed> {
    static constexpr TarnSingletonAttribute kAttribute{ETarnSingletonType::ExitsInScene};
};

struct Singletons : GameTest {
    Singletons() { StartEngine(); }
};

TEST_F(Singletons, ComeAboutOnceAndOutliveTheScene) {
    Plain::Instance();
    EXPECT_EQ(Plain::Instance().inits, 1);
    // Handles are kept because they can tell whether their node still lives after the scene is
    // replaced.
    const Handle<Node> vesk = Vesk::Instance().GetNode(), tarn = RoutoUtil::Instance().GetNode();
    Scene::Define("Empty", [] {});
    Scene::Load("Empty");
    EXPECT_EQ(vesk->Name(), "Vesk");
    EXPECT_EQ(tarn->Name(), "(Singleton)RoutoUtil");

    // A second component loses to the first, and its whole node goes with it.
    EXPECT_FALSE(Node::Create("second").Add<Vesk>().GetNode().IsAlive());
    EXPECT_FALSE(Node::Create("second").Add<RoutoUtil>().GetNode().IsAlive());
    EXPECT_EQ(&Vesk::Instance().GetNode(), vesk.Get());
}

TEST_F(Singletons, ALockedOneIsMadeOnceWhenThreadsAskAtOnce) {
    constexpr int kThreads = 8;
    std::vector<const Locked*> seen(kThreads);
    // Holds the threads until the eighth arrives, so that they ask while the slow constructor is
    // still running.
    std::latch start(kThreads);
    {
        // The threads join at the end of this block, so the checks below read finished results.
        // Each thread writes an element of its own and needs no lock.
        std::vector<std::jthread> threads;
        for (const Locked*& instance : seen) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                instance = &Locked::Instance();
            });
        }
    }
    EXPECT_EQ(Locked::made, 1);
    EXPECT_THAT(seen, testing::Each(&Locked::Instance()));
}

TEST_F(Singletons, OneThatMustBeInTheSceneIsNotMade) {
    EXPECT_ANY_THROW(Placed::Instance());
    const Placed& placed = Node::Create("placed").Add<Placed>();
    EXPECT_EQ(&Placed::Instance(), &placed);
}

TEST_F(Singletons, DelayedCallsCountFramesOrTimeAndEndWithTheirHost) {
    std::string log;
    RoutoUtil& host = RoutoUtil::Instance();
    host.StartDelayed(0, [&] { log += "now "; });
    // The type of the number picks the unit: 2 is two frames, while 2.f below is two seconds.
    host.StartDelayed(2, [&] { log += "frames "; });
    host.StartDelayed(0.5f, [&] { log += "time "; });
    host.StartDelayed(2.f, [&] { log += "never "; });
    game->RunFrames(1);
    EXPECT_EQ(log, "now ");
    game->Run(1);
    // About one second has passed, so the two-second call is still waiting and ends with its host.
    RoutoUtil::DestroyInstance();
    game->Run(2);
    EXPECT_EQ(log, "now frames time ");
}

}  // namespace
