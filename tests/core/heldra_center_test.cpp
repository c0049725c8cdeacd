/*
 * Registers probes with the center and reads back the order in which it tears them down. Each
 * probe adds its name and the call to one shared string.
 */
#include "core/heldra_center.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

struct Probe : IHomeManager {
    Probe(HomeManagerId id, std::string name, std::string& log) : IHomeManager(id), name(std::move(name)), log(log) {}
    void Clear() override { log += name + ".clear "; }
    void Destroy() override { log += name + ".destroy "; }

    std::string name;
    std::string& log;
};

using Registry = GameTest;

TEST_F(Registry, KeepsTheOrderOfRegistrationAndDestroysBeforeItClears) {
    StartEngine();
    std::string log;
    HeldraCenter& center = HeldraCenter::GetInstance();
    center.InitManager(std::make_shared<Probe>(HomeManagerId::GameLoginManager, "replaced", log));
    center.InitManager(std::make_shared<Probe>(HomeManagerId::GameCardManager, "card", log));
    // Registering an id again replaces the manager but keeps its place, so login still comes
    // before card, and the replaced probe is never called.
    center.InitManager(std::make_shared<Probe>(HomeManagerId::GameLoginManager, "login", log));
    EXPECT_EQ(center.GetGameCardManager(), nullptr);

    center.Destroy();
    EXPECT_EQ(log, "login.destroy card.destroy login.clear card.clear ");
    // The same getter gave null while a Probe held the id; after Destroy the id is gone and it
    // throws.
    EXPECT_THROW(HeldraCenter::GetInstance().GetGameCardManager(), std::out_of_range);
}

}  // namespace
