/*
 * Checks when timers start, fire, pause and end. A new timer is pending until the next frame takes
 * it up, and several tests turn on that difference. Note records a name with the time at which it
 * fired, so the expected lists hold exact times.
 */
#include "core/timers/timer_mgr.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Frames of a quarter of a second, so that every sum of times is exact.
class Timers : public GameTest {
protected:
    Timers() {
        StartEngine();
        game->SetFrameSeconds(0.25f);
    }

    static TimerMgr& Mgr() { return TimerMgr::Instance(); }
    std::function<void()> Note(std::string name) {
        // The name is captured by value, because the timer fires long after Note has returned.
        return [this, name] { fired.push_back(fmt::format("{}@{}", name, engine::Time::Now())); };
    }

    engine::Object owner;
    std::vector<std::string> fired;
};

TEST_F(Timers, APendingTimerIsSeenOnlyByAnotherAdd) {
    EXPECT_FALSE(Mgr().AddTimer(owner, "", 1, Note("nameless")));
    EXPECT_FALSE(Mgr().AddTimer(owner, "t", -1, Note("negative")));
    Mgr().AddTimer(owner, "t", 0.5f, Note("first"));
    // The first timer is still pending, so this one replaces it.
    Mgr().AddTimer(owner, "t", 1, Note("second"));
    Mgr().AddTimer(owner, "zero", 0, [this] { Mgr().AddTimer(owner, "next", 0, Note("next")); });
    // Destroy does not see a pending timer, so it reports false and the timer still fires.
    EXPECT_FALSE(Mgr().Destroy("t"));
    game->Run(3);
    EXPECT_THAT(fired, ElementsAre("next@0.5", "second@1"));
    EXPECT_FALSE(Mgr().IsRunning("t"));
}

TEST_F(Timers, TwoRunningUnderOneNameEachFireOnce) {
    Mgr().AddTimer(owner, "t", 2, Note("older"));
    // After this frame the older timer is running and is no longer replaced. The newer one counts
    // from 0.25 and fires at 0.5.
    game->RunFrames(1);
    Mgr().AddTimer(owner, "t", 0.25f, Note("newer"));
    game->Run(3);
    EXPECT_THAT(fired, ElementsAre("newer@0.5", "older@2"));
}

TEST_F(Timers, PausesAndAStoppedClockHoldThemBack) {
    Mgr().AddTimer(owner, "star1", 5, Note("paused"));
    game->Run(1);
    Mgr().BreakTimerWithPrefix("star");
    game->Run(2);
    // The reading follows the clock during the pause: 5 - 3 = 2.
    EXPECT_EQ(Mgr().GetTimerLeft("star1"), 2);
    Mgr().ResumeTimer("star1");
    // Resuming gives back the two paused seconds. At 3 with 4 left, the timer fires at 7.
    EXPECT_EQ(Mgr().GetTimerLeftWithPrefix("star"), 4);
    // At scale zero Now stands still too, so these ten seconds do not show in the recorded time.
    engine::Time::SetScale(0);
    game->Run(10);
    EXPECT_THAT(fired, IsEmpty());
    engine::Time::SetScale(1);
    game->Run(10);
    EXPECT_THAT(fired, ElementsAre("paused@7"));
}

TEST_F(Timers, ALimitedRepeatDropsItsOvershootAndEnds) {
    // The cast must name const char* exactly, which is the type that the literal in the argument
    // list is stored as.
    const auto note = [this](const TimerMgr::Args& args) { Note(std::any_cast<const char*>(args[0]))(); };
    Mgr().AddTimerRepeat(owner, "t", 0.4f, note, 3, {"r"});
    game->Run(5);
    // Each 0.4 counts from the frame that fired: 0.5, then 0.9 seen at 1, then 1.4 seen at 1.5.
    // With the overshoot kept, the third would be due at 1.2 and fire at 1.25.
    EXPECT_THAT(fired, ElementsAre("r@0.5", "r@1", "r@1.5"));
}

TEST_F(Timers, EndByNamePrefixOrOwner) {
    auto passing = std::make_unique<engine::Object>();
    engine::Object cleared;
    for (const char* name : {"named", "pre1", "pre2", "kept"}) Mgr().AddTimer(owner, name, 1, Note(name));
    Mgr().AddTimer(*passing, "orphan", 1, Note("orphan"));
    Mgr().AddTimer(cleared, "running", 1, Note("running"));
    // Starts the timers above, so that DestroyAll meets one running and one pending timer of the
    // same owner.
    game->RunFrames(1);
    Mgr().AddTimer(cleared, "pending", 1, Note("pending"));
    EXPECT_TRUE(Mgr().Destroy("named"));
    Mgr().ClearTimerWithPrefix("pre");
    Mgr().DestroyAll(cleared);
    passing.reset();
    game->Run(3);
    EXPECT_THAT(fired, ElementsAre("kept@1"));
}

}  // namespace
