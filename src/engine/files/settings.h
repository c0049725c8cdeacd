#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The packaged settings object, with the one given at the start merged over it.
const nlohmann::json& Settings();
/// The text under a top-level key; empty when there is none.
std::string Setting(const std::string& key);

/// For the engine. Throws, naming the file, when one is broken.
void LoadSettings();

}  // namespace engine
