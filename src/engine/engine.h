#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/picture_budget.h"

namespace engine {

/// Everything from outside that a run depends on, so that a run can be repeated.
struct Config {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// Below the asset folder.
    std::string packagedSettings;
    /// A JSON object that is merged over the packaged settings; none when empty.
    std::filesystem::path settingsFile;
    Vec2 windowSize{1920, 1080};
    /// From the machine when empty.
    std::optional<std::uint64_t> seed;
    /// Unix time at the start, which then moves with the frames. The machine's clock when empty.
    std::optional<double> now;
    /// As in TZ, which holds when this is empty.
    std::string timeZone;
    PictureBudget pictures;
};

/// Why the app cannot start: one line that names the thing and the remedy.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FolderLock;

/// One run of the app, without a window of its own. There is one at a time.
class Engine {
public:
    /// Throws `StartError`.
    explicit Engine(Config config);
    /// Destroys the scene in order, then every `Global`.
    ~Engine();

    static const Config& GetConfig();

    /// Posted tasks, input, updates, routines, tweens, deferred destruction, late updates. Nothing is drawn.
    void RunFrame(float seconds);
    /// The app goes to the background, or returns.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

private:
    std::unique_ptr<FolderLock> lock_;
    bool paused_ = false;
};

}  // namespace engine
