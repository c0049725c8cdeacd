#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What to tell the player when no display opens, by the variables that name one, DISPLAY and WAYLAND_DISPLAY: empty
/// when they are not set.
std::string NoDisplayMessage(std::string_view x11Display, std::string_view waylandDisplay);

}  // namespace engine
