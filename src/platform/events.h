#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The value of an event's parameter; std::monostate is "no value".
using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
/// An event's parameters, in the order in which they are reported.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace platform
