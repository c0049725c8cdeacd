#pragma once

#include <string>

namespace platform {

/// JSON as compact text. Bytes that are not UTF-8, as a name from outside may hold, are replaced rather than refused.
template <class Json>
std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
