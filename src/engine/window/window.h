#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

/// Where the scene is drawn: a window on the desktop, or the same pixels with no display. It ends before the engine.
class Window {
public:
    struct Options {
        std::string title;
        /// A sprite; none when empty.
        std::string icon;
        /// In pixels; when zero, as large as suits the desktop.
        Vec2 size{};
        bool fullscreen = false;
        bool offscreen = false;
    };

    /// Throws `StartError`.
    explicit Window(const Options& options);
    ~Window();

    /// Fits the screen to the window's present size.
    void FitScreen() const;
    /// Desktop points, as events give them, to world space.
    Vec2 PointToWorld(Vec2 point) const;

    /// The two halves of `Draw`, which the benchmark times apart. A frame held while its pictures are decoded, the
    /// same as the one before, is neither submitted nor presented again.
    void BuildDrawList();
    void Submit();
    void Draw();
    void Present();
    /// The next frame is drawn and presented even if it is held, as when the desktop has lost what the window showed.
    void Redraw();
    /// Whether the frame drawn last shows every picture; while some are being decoded, an older one is shown.
    bool ShowsEverything() const;
    /// Waits until the frame's pixels are drawn, by reading one back. A renderer without a display may otherwise
    /// queue frames without end; the benchmark uses it so that it times pixels, not their submission.
    void Finish();
    /// Draws the frame into a PNG, with every picture. Throws when it cannot.
    void SavePicture(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    /// Whether the frame submitted last is new, and so presented.
    bool presents_ = false;
};

}  // namespace engine
