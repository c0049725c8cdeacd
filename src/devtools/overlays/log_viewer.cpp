/*
 * Draws a button that opens a window on the recent log, with a checkbox for each level. Clearing
 * only moves this viewer's starting mark to the current count and leaves the log itself as it is.
 */
#include "devtools/overlays/log_viewer.h"

#include "engine/core/log.h"
#include "engine/scene/screen.h"

using namespace engine;

namespace {

// Names, colours and shown_ are all indexed by the value of an entry's level, so their order must
// follow LogLevel, and a new level needs a place in each.
constexpr std::array kLevelNames{"Info", "Warnings", "Errors"};
constexpr std::array kLevelColors{kWhite, Color{1, 0.85f, 0.3f}, Color{1, 0.45f, 0.4f}};

}  // namespace

void LogViewer::OnGUI(Gui& gui) {
    gui.Panel("LogViewer", {Screen::Width() - 88, Screen::Height() / 2 - 40}, [&] {
        // A click flips the flag; in other frames the button gives false, which changes nothing.
        open_ ^= gui.Button("Log", {88, 50});
    });
    if (!open_) return;
    gui.Window("Log", Rect::Around(Screen::Size() / 2.f, {1520, 800}), [&] {
        if (gui.Button("Clear")) cleared_ = LogCount();
        for (std::size_t level = 0; level < shown_.size(); ++level) {
            gui.SameLine();
            gui.Checkbox(kLevelNames[level], shown_[level]);
        }
        gui.Scroll({}, Gui::Scrolling::FollowEnd, [&] { ShowEntries(gui); });
    });
}

void LogViewer::ShowEntries(Gui& gui) const {
    for (const LogEntry& entry : RecentLog(cleared_)) {
        const auto level = static_cast<std::size_t>(entry.level);
        if (shown_[level]) gui.Line(entry.text, kLevelColors[level]);
    }
}
