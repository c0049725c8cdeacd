/*
 * Chooses one of three messages by whether neither, one or both of the display names are set.
 */
#include "engine/window/no_display.h"

#include <fmt/format.h>

namespace engine {

std::string NoDisplayMessage(std::string_view x11Display, std::string_view waylandDisplay) {
    const std::string x11 = fmt::format("\"{}\" that DISPLAY names", x11Display);
    const std::string wayland = fmt::format("\"{}\" that WAYLAND_DISPLAY names", waylandDisplay);
    if (x11Display.empty() && waylandDisplay.empty()) {
        return "there is no display: start the game from a desktop session, or set DISPLAY";
    }
    // At least one name is set by now, so an empty x11Display means that the Wayland name is the
    // one to report.
    if (x11Display.empty() || waylandDisplay.empty()) {
        return fmt::format("the display {} cannot be opened", x11Display.empty() ? wayland : x11);
    }
    return fmt::format("neither the display {} nor {} can be opened", x11, wayland);
}

}  // namespace engine
