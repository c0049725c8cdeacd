#pragma once

#include <array>
#include <cstddef>

#include "engine/overlay/overlay.h"

/// The console log on the screen, behind a button at the right edge.
class LogViewer : public engine::Overlay {
public:
    void OnGUI(engine::Gui& gui) override;

private:
    void ShowEntries(engine::Gui& gui) const;

    bool open_ = false;
    /// By log level.
    std::array<bool, 3> shown_{true, true, true};
    /// How many entries have been cleared away.
    std::size_t cleared_ = 0;
};
