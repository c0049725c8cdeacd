/*
 * Starts the default scene and allows loading sixty seconds of the game's clock.
 */
#include "driver/lib/launch.h"

#include <stdexcept>

#include "driver/lib/driver.h"

void LaunchGame(Driver& game) {
    game.Start();
    game.RunFrames(1);
    if (!game.RunUntil([&] { return !game.Shows("GameLoadingView"); }, 60)) {
        throw std::runtime_error("loading never ended");
    }
}
