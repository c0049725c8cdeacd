/*
 * Starts the services without the game's pages and reads back what they left behind. `Await`
 * drives frames until work in real time is done; `Journal`, `Events` and `ErrorLog` then read
 * files under the data folder, while `Logged` searches the log in memory.
 */
#include "support/service_test.h"

#include <sstream>
#include <thread>

#include "core/heldra_center.h"
#include "core/log/game_log.h"
#include "data/storage/game_storage_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/files/files.h"

using namespace engine;

void ServiceTest::StartServices() {
    StartEngine();
    HeldraCenter::GetInstance().InitManager(std::make_shared<GameStorageManager>());
    OrloFramework::GameLog::InitGameLog();
}

// Gives up after 60 real seconds. The condition is tested before each frame and once more for the
// result, so it must bear repeated calls. Afterwards the time scale is 1, whatever it was before.
bool ServiceTest::Await(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    Time::SetScale(0);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game->RunFrames(1);
    }
    Time::SetScale(1);
    return condition();
}

std::string ServiceTest::Journal(std::string_view name) const {
    return ReadFile(config.dataFolder / "sandbox" / (std::string(name) + ".jsonl")).value_or("");
}

// Each journal line is one JSON object, and those without "event" are skipped. The line
// {"event":"buy","parameters":{"n":1}} becomes `buy {"n":1}`. Ordered JSON keeps the parameters in
// the order they were written, so texts can be compared exactly.
ServiceTest::Texts ServiceTest::Events(std::string_view prefix, std::string_view journal) const {
    Texts events;
    std::istringstream lines(Journal(journal));
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::ordered_json::parse(line);
        if (!entry.contains("event")) continue;
        std::string event = entry["event"].get<std::string>() + " " + entry["parameters"].dump();
        if (event.starts_with(prefix)) events.push_back(std::move(event));
    }
    return events;
}

int ServiceTest::Logged(std::string_view text) {
    const auto holdsText = [text](const LogEntry& entry) { return entry.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(RecentLog(), holdsText));
}

std::string ServiceTest::ErrorLog() const {
    std::string text;
    std::error_code missing;
    // With the error code passed, a folder that does not exist gives an empty loop instead of an
    // exception. The order of the files is unspecified.
    for (const auto& file : std::filesystem::directory_iterator(config.dataFolder / "Log", missing)) {
        text += ReadFile(file).value_or("");
    }
    return text;
}
