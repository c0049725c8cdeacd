#pragma once

#include <filesystem>
#include <memory>

/// The yardstick: a plain SDL program that draws one background and 100 card sprites a frame, with the renderer set up
/// as the game's window sets up its own.
class BareLoop {
public:
    BareLoop(const std::filesystem::path& assets, int width, int height);
    ~BareLoop();

    void DrawFrame();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
