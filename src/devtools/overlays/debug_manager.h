#pragma once

#include <string>
#include <vector>

#include "engine/overlay/overlay.h"

/// A window of texts that code under investigation hands to `Log`. All instances show the same list.
class DebugManager : public engine::Overlay {
public:
    struct Shared {
        /// The window is shown.
        bool DebugInfo = false;
        int DebugCount = 0;
        std::vector<std::string> errorInfoList;
    };

    static Shared& State();
    /// Shows or hides the window. Each showing starts the list afresh, with its number.
    static void Switch();
    static void Log(std::string text) { State().errorInfoList.push_back(std::move(text)); }

    void OnGUI(engine::Gui& gui) override;
};
