/*
 * Exercises the event manager: the order of handlers, removal by method or by owner, and changes
 * made while an event is being raised. Handlers append to the fixture's heard list, so each test
 * compares one list that shows both who ran and in which order. An owner is an engine object, and
 * its end takes its handlers with it.
 */
#include "core/events/event_manager.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

constexpr EventKey<int, int> kItemCount{"ITEMCOUNT"};

using testing::ElementsAre;

class EventBus : public GameTest {
protected:
    struct Listener : engine::Object {
        Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
        void Gold(int gold) { heard.push_back(name + std::to_string(gold)); }
        // Has the same signature as Gold but leaves another mark, so a test can tell which of the
        // two methods was removed.
        void Tally(int) { heard.push_back(name + "#"); }

        std::string name;
        std::vector<std::string>& heard;
    };

    EventBus() { StartEngine(); }

    // The handler writes through the fixture and uses the owner just as the key for removal, so
    // any object can own it.
    void Listen(engine::Object& owner, std::string name) {
        EventManager::Add(Event::ADDGOLD, owner,
                          [this, name](int gold) { heard.push_back(name + std::to_string(gold)); });
    }

    std::vector<std::string> heard;
    Listener a{"a", heard}, b{"b", heard};
};

TEST_F(EventBus, RunsHandlersInOrderUntilTheirOwnerRemovesThemOrEnds) {
    auto passing = std::make_unique<engine::Object>();
    Listen(a, "a");
    Listen(*passing, "p");
    Listen(b, "b");
    EventManager::Trigger(Event::ADDGOLD, 1);
    // The owner ends without removing its handler; the next raise must skip it.
    passing.reset();
    EventManager::Trigger(Event::ADDGOLD, 2);
    EventManager::RemoveAll(b);
    EventManager::Trigger(Event::ADDGOLD, 3);
    EXPECT_THAT(heard, ElementsAre("a1", "p1", "b1", "a2", "b2", "a3"));
}

TEST_F(EventBus, RemoveTakesAwayTheOneMethodOfTheOneOwner) {
    EventManager::Add(Event::ADDGOLD, a, &Listener::Gold);
    EventManager::Add(Event::ADDGOLD, a, &Listener::Tally);
    EventManager::Add(Event::ADDGOLD, b, &Listener::Gold);
    EventManager::Add(Event::ADDGOLD, a, &Listener::Gold);
    Listen(a, "lambda");
    EventManager::Trigger(Event::ADDGOLD, 1);
    // Takes away both registrations of Gold for a, the first and the fourth. The other method, the
    // other owner and the lambda stay.
    EventManager::Remove(Event::ADDGOLD, a, &Listener::Gold);
    EventManager::Trigger(Event::ADDGOLD, 2);
    EXPECT_THAT(heard, ElementsAre("a1", "a#", "b1", "a1", "lambda1", "a#", "b2", "lambda2"));
}

TEST_F(EventBus, AHandlerMayRaiseAndChangeOtherKeys) {
    EventManager::Add(kItemCount, a, [&](int item, int count) {
        // Adding to ADDGOLD is allowed here because the key being raised is kItemCount. The new
        // handler hears the raise two lines down, with 2 * 3 = 6, and then the outer raise goes on
        // to its second handler.
        Listen(a, "inner");
        EventManager::Remove(kItemCount, b, &Listener::Gold);  // finds nothing
        EventManager::Trigger(Event::ADDGOLD, item * count);
    });
    EventManager::Add(kItemCount, a, [&](int, int) { heard.push_back("outer"); });
    EventManager::Trigger(kItemCount, 2, 3);
    EXPECT_THAT(heard, ElementsAre("inner6", "outer"));
}

TEST_F(EventBus, ChangingTheKeyBeingRaisedEndsTheRaise) {
    EventManager::Add(Event::ADDGOLD, a, [&](int) { EventManager::RemoveAll(a); });
    Listen(b, "b");
    // The first handler changes the list being walked, so Trigger throws before it reaches b. The
    // removal itself holds: the second raise finds b alone.
    EXPECT_THROW(EventManager::Trigger(Event::ADDGOLD, 1), std::logic_error);
    EventManager::Trigger(Event::ADDGOLD, 2);
    EXPECT_THAT(heard, ElementsAre("b2"));
}

}  // namespace
