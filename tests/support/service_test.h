#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sandbox/outages.h"
#include "support/saves.h"

/// A game test that can look at what the outside services were told.
class ServiceTest : public SavedGameTest {
protected:
    using Call = platform::Call;
    using Texts = std::vector<std::string>;

    /// The engine, the storage manager and the error log: enough for the services, without the game.
    void StartServices();
    static platform::Outages& Outages() { return platform::Outages::Get(); }

    /// Runs frames with game time standing still until something that takes real time has happened.
    bool Await(const std::function<bool()>& condition);

    /// The events in a stand-in's journal as "name {parameters}", if that starts with `prefix`.
    Texts Events(std::string_view prefix = {}, std::string_view journal = "analytics") const;
    /// The whole of a stand-in's journal.
    std::string Journal(std::string_view name) const;
    /// How many lines of this run's console log hold the text.
    static int Logged(std::string_view text);
    /// The files of the error log, joined; empty when there is none.
    std::string ErrorLog() const;
};
