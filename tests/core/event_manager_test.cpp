#include "core/events/event_manager.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class EventBus : public GameTest {
protected:
    EventBus() { StartEngine(); }

    void Listen(engine::Object& owner, std::string name) {
        EventManager::Add(Event::ADDGOLD, owner,
                          [this, name](int gold) { heard.push_back(name + std::to_string(gold)); });
    }

    engine::Object a, b;
    std::vector<std::string> heard;
};

TEST_F(EventBus, RunsHandlersInOrderUntilTheirOwnerRemovesThemOrEnds) {
    auto passing = std::make_unique<engine::Object>();
    Listen(a, "a");
    Listen(*passing, "p");
    Listen(b, "b");
    Listen(a, "a");
    EventManager::Trigger(Event::ADDGOLD, 1);
    passing.reset();
    EventManager::Remove(Event::ADDGOLD, a);
    EventManager::Trigger(Event::ADDGOLD, 2);
    EventManager::RemoveAll(b);
    EventManager::Trigger(Event::ADDGOLD, 3);
    EXPECT_THAT(heard, ElementsAre("a1", "p1", "b1", "a1", "b2"));
}

TEST_F(EventBus, AHandlerMayRaiseAndChangeOtherKeys) {
    EventManager::Add(Event::ADDBOXREWARD, a, [&](int item, int count) {
        Listen(a, "inner");
        EventManager::Remove(Event::ADDBOXREWARD, b);  // finds nothing
        EventManager::Trigger(Event::ADDGOLD, item * count);
    });
    EventManager::Add(Event::ADDBOXREWARD, a, [&](int, int) { heard.push_back("outer"); });
    EventManager::Trigger(Event::ADDBOXREWARD, 2, 3);
    EXPECT_THAT(heard, ElementsAre("inner6", "outer"));
}

TEST_F(EventBus, ChangingTheKeyBeingRaisedEndsTheRaise) {
    EventManager::Add(Event::ADDGOLD, a, [&](int) { EventManager::RemoveAll(a); });
    Listen(b, "b");
    EXPECT_THROW(EventManager::Trigger(Event::ADDGOLD, 1), std::logic_error);
    EventManager::Trigger(Event::ADDGOLD, 2);
    EXPECT_THAT(heard, ElementsAre("b2"));
}

}  // namespace
