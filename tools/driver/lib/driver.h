#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/render/drawing_probe.h"
#include "engine/scene/node.h"

namespace engine {
class Window;
}  // namespace engine

/// The whole game without a window, on a clock that moves only when told to. It can do what a player can, and look.
///
/// A target is a path that starts at a page, or "#ID". Positions are window pixels from the top left.
/// A target that is not there throws.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    /// The engine is up, but no scene is loaded until `Start`.
    explicit Driver(engine::Config config);
    ~Driver();
    void Start(const std::string& scene = kDefaultScene) { game_.Start(scene); }

    void Run(double seconds);
    void RunFrames(int frames);
    /// Runs until the condition holds; false if it still does not after `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit = 10);
    /// Longer frames make a long journey cheaper. A third of a second at most.
    void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }

    /// Presses and releases at the node's centre, a frame each. The path of the node that took it; empty for none.
    std::string Tap(std::string_view target) { return Tap(At(target)); }
    std::string Tap(const engine::Node& node);
    std::string TapAt(engine::Vec2 pixel);
    void Press(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Release();
    /// Replaces the text of the focused input field and ends the editing.
    void Type(std::string_view text);
    void Skip(double seconds);
    void Pause() { game_.GetEngine().SetPaused(true); }
    void Resume() { game_.GetEngine().SetPaused(false); }

    /// The active node that a target names, or null.
    engine::Node* Find(std::string_view target) const;
    engine::Node& At(std::string_view target) const;
    static engine::Vec2 CentreOf(const engine::Node& node);
    /// Whether the target is a button that answers now, with nothing on top of its centre.
    bool CanTap(std::string_view target) const;
    static bool CanTap(const engine::Node& node);
    std::string TextOf(std::string_view target) const;
    /// Bottom first.
    std::vector<std::string> Pages() const;
    bool Shows(std::string_view page) const;
    /// The active nodes under the target, or all, in drawing order.
    nlohmann::json Tree(std::string_view target = {}) const;
    nlohmann::json Records() const;
    std::vector<std::string> Errors() const;

    /// Draws the frame with the game's renderer into a PNG.
    void Shot(const std::filesystem::path& file);
    /// Draws the frame, into no pixels, and gives the pictures and letters that it asked for.
    engine::DrawingProbe::Asked Drawn();

private:
    Game game_;
    float frameSeconds_ = kFrameSeconds;
    /// Opened for the first picture.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::DrawingProbe> probe_;
};
