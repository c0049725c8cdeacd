#pragma once

#include <string>
#include <string_view>

/// Small values that last across runs, in a file that only its owner can read. Reads come from memory, every
/// change is written at once, and a failed write is logged. Main thread only.
namespace engine::Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace engine::Preferences
