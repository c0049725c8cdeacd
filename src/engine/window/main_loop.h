#pragma once

namespace engine {

class Engine;
class Window;

/// Runs and draws frames, with sound, until the window is closed, SIGINT or SIGTERM comes, or a fault is fatal.
/// While the window is minimised the app is paused and the process sleeps.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
