#pragma once

#include <nlohmann/json.hpp>

/// The two records in memory as their cloud documents, under "player" and "game".
nlohmann::json RecordsAsJson();
