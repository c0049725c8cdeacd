#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Immediate-mode controls for developer tools. Places are in screen units from the top left.
class Gui {
public:
    using Content = std::function<void()>;
    enum class Scrolling { Free, FollowEnd };

    /// Text anywhere on the screen. It takes no taps.
    void Label(Vec2 position, std::string_view text, float fontSize, Color color = kWhite);
    /// A frameless place for controls. `id` tells it from the others.
    void Panel(const char* id, Vec2 position, const Content& content);
    /// It stays where the user has moved and sized it to.
    void Window(const char* title, const Rect& firstRect, const Content& content);

    // These go inside a panel or a window, each below the one before. A side of 0 fits the control.
    bool Button(const char* text, Vec2 size = {});
    void Checkbox(const char* text, bool& on);
    /// It wraps at the window's edge.
    void Line(std::string_view text, Color color = kWhite);
    void Space(float height);
    /// Puts the next control beside the last.
    void SameLine();
    /// A side of 0 takes the room that is left.
    void Scroll(Vec2 size, Scrolling scrolling, const Content& content);
};

/// A component that shows controls above every page, for as long as it is enabled.
class Overlay : public Component {
public:
    /// Once a frame, after the updates.
    virtual void OnGUI(Gui& gui) = 0;

private:
    void OnEnable() final;
};

}  // namespace engine
