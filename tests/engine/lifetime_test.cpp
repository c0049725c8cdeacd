/*
 * Checks when components are called and when nodes, routines and handles come to their end.
 * Recorder writes each call it gets into a list shared with the test, which then compares the
 * order. The fixture starts the engine before each test and quits it afterwards, and the tests
 * move time on by running frames or seconds.
 */
#include "engine/core/routine.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}
    std::function<void()> onUpdate;

private:
    void Awake() override { calls_.emplace_back("awake"); }
    void OnEnable() override { calls_.emplace_back("enable"); }
    void Start() override { calls_.emplace_back("start"); }
    void OnDisable() override { calls_.emplace_back("disable"); }
    void OnDestroy() override { calls_.emplace_back("destroy"); }
    // The hook runs before the call is noted, so a hook that throws leaves no "update", and one
    // that destroys the node puts "update" after "destroy".
    void Update(float) override {
        if (onUpdate) onUpdate();
        calls_.emplace_back("update");
    }

    Calls& calls_;
};

// Counts once as it starts and once more after each second. The count is held by reference and
// must outlive the routine.
Routine CountSeconds(int& count) {
    while (true) {
        ++count;
        co_await Seconds(1);
    }
}

class Lifetimes : public GameTest {
protected:
    Lifetimes() { StartEngine(); }
    // The body of a destructor runs before the members go, so a Recorder called while the game
    // quits can still write to calls.
    ~Lifetimes() override { Quit(); }

    Calls calls;
};

TEST_F(Lifetimes, AComponentCanDestroyItsTreeAndFinishItsCall) {
    Node& parent = Node::Create("parent");
    const Handle<Recorder> recorder = parent.AddChild("child").Add<Recorder>(calls);
    recorder->onUpdate = [&] { parent.Destroy(); };
    game->RunFrames(2);

    EXPECT_THAT(calls, ElementsAre("awake", "enable", "start", "disable", "destroy", "update"));
    EXPECT_EQ(Scene::NodeCount(), 0);
    // New nodes may take over the freed slots. The old handle must still be empty, and must throw
    // when used rather than reach the new component.
    Node::Create("heir to the slots").AddChild("child").Add<Recorder>(calls);
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->IsEnabled(), std::logic_error);
}

TEST_F(Lifetimes, TweensAndRoutinesEndWithTheirOwner) {
    Node& node = Node::Create("owner");
    int seconds = 0;
    StartRoutine(node, CountSeconds(seconds));
    After(node, 2, [] { FAIL(); });
    EXPECT_EQ(seconds, 1);

    // The routine counts at 0 and 1, making two. The run after DestroyLater passes 2 seconds,
    // where both the next count and the failing callback would have come.
    game->Run(1.5);
    node.DestroyLater();
    EXPECT_TRUE(node.IsAlive());
    game->Run(3);
    EXPECT_EQ(seconds, 2);
}

TEST_F(Lifetimes, AnExceptionEndsOnlyItsCallback) {
    Node::Create("thrower").Add<Recorder>(calls).onUpdate = [] { throw std::runtime_error("boom"); };
    Node::Create("bystander").Add<Recorder>(calls);
    // Drops the "awake" and "enable" noted while the nodes were made.
    calls.clear();
    game->RunFrames(1);

    EXPECT_THAT(calls, ElementsAre("start", "start", "update"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Lifetimes, LoadingASceneSparesOnlyWhatIsKept) {
    const Handle<Node> kept = Node::Create("kept");
    const Handle<Node> other = Node::Create("other");
    // Only the child is named, yet its parent must be spared too.
    Scene::KeepAcrossScenes(kept->AddChild("child"));
    Scene::Define("Empty", [] {});
    Scene::Load("Empty");

    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
}

}  // namespace
