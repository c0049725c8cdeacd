/*
 * Draws the debug window and its buttons from one state object, which State hands to the static
 * methods and to each overlay alike.
 */
#include "devtools/overlays/debug_manager.h"

#include "engine/core/global.h"

using namespace engine;

DebugManager::Shared& DebugManager::State() {
    return Global<Shared>();
}

void DebugManager::Switch() {
    Shared& state = State();
    state.DebugInfo = !state.DebugInfo;
    // The assignment drops the old texts and leaves the count as the first line, so the third
    // showing through here starts with 3. The showLog button only flips the flag and keeps the
    // texts.
    if (state.DebugInfo) state.errorInfoList = {std::to_string(++state.DebugCount)};
}

void DebugManager::OnGUI(Gui& gui) {
    constexpr Vec2 kButtonSize{80, 50};
    Shared& state = State();
    gui.Panel("DebugManager", {0, 40}, [&] {
        if (gui.Button("showLog", kButtonSize)) {
            state.DebugInfo = !state.DebugInfo;
        } else if (gui.Button("Clear", kButtonSize)) {
            state.errorInfoList.clear();
        }
    });
    if (!state.DebugInfo) return;
    gui.Window("Debug Error Window", Rect::FromSize({80, 20}, {800, 680}), [&] {
        gui.Scroll({0, 600}, Gui::Scrolling::Free, [&] {
            gui.Space(30);
            for (const std::string& text : state.errorInfoList) gui.Line(text);
        });
    });
}
