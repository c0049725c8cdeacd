/*
 * Checks the message for a display that cannot be opened: it names each display that was tried
 * with the variable it came from, or says that there is none.
 */
#include "engine/window/no_display.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(NoDisplay, SaysWhichDisplayCannotBeOpenedOrThatNoneIsNamed) {
    const struct {
        const char* x11;
        const char* wayland;
        const char* said;
    } cases[] = {
        {"", "", "there is no display: start the game from a desktop session, or set DISPLAY"},
        {":57", "", "the display \":57\" that DISPLAY names cannot be opened"},
        {"", "wayland-1", "the display \"wayland-1\" that WAYLAND_DISPLAY names cannot be opened"},
        {":0", "wayland-0",
         "neither the display \":0\" that DISPLAY names nor \"wayland-0\" that WAYLAND_DISPLAY names can be opened"},
    };
    // The names are bound in the order of the fields, so the two must change together.
    for (const auto& [x11, wayland, said] : cases) EXPECT_EQ(engine::NoDisplayMessage(x11, wayland), said);
}

}  // namespace
