/*
 * Starts the developer console and opens and closes its windows. Initialize creates the root node
 * and has the handler register the tasks, which are kept as window data apart from any panel.
 * ShowWindow later builds the panel under the root, and CloseWindow destroys it while the tasks
 * stay registered.
 */
#include "devtools/console/cheat_controller.h"

#include "core/platform_util.h"
#include "devtools/console/cheat_categories.h"
#include "devtools/console/cheat_window.h"
#include "devtools/dev_layout.h"
#include "engine/scene/canvas.h"

using namespace engine;

namespace OrloFramework {
namespace {

// Owns the ad category because its tasks hold a pointer to it. The controller keeps this handler,
// and with it that object, after Init returns.
class CheatHandler : public ICheatHandler {
public:
    void Init(CheatController& controller) override {
        MainCategory_GameInfo::InitCategory(controller);
        ads_.InitCategory(controller);
    }

private:
    MainCategory_AD ads_;
};

Node& InstantiateForGood(const std::string& layout) {
    Node& node = InstantiateDevLayout(layout);
    // Without this the node would not outlast a change of scene.
    Scene::KeepAcrossScenes(node);
    return node;
}

Node& CreateRoot() {
    Node& root = InstantiateForGood("CheatRoot");
    root.Add<PageRoot>();
    return root;
}

}  // namespace

void CheatController::Initialize() {
    // The handler doubles as the mark that setup has run, so a repeated call adds no second root
    // or tasks.
    if (_handler || !PlatformUtil::IsDebug()) return;
    _cheatRoot = CreateRoot();
    _handler = std::make_unique<CheatHandler>();
    _handler->Init(*this);
}

void CheatController::InitCheatLogReporter() {
    if (PlatformUtil::IsEnableLog()) InstantiateForGood("Reporter");
}

void CheatController::ShowWindow(const std::string& windowName) {
    // A name seen for the first time gets an empty handle here and passes on; a live handle means
    // that the window is already open.
    if (_windowPanelDict[windowName]) return;
    // The root may be absent, since Initialize returns early outside a debug build.
    if (!_cheatRoot) _cheatRoot = CreateRoot();
    if (windowName != kMainWindow) return;
    Node& window = InstantiateDevLayout("MainWindowPortrait", *_cheatRoot);
    _windowPanelDict[windowName] = window;
    window.Get<CheatWindowUIBase>().InitWindow(windowName);
}

void CheatController::CloseWindow(const std::string& windowName) {
    // Closing a window that is not open does nothing. The entry stays in the map, and ShowWindow
    // goes by its handle.
    if (const Handle<Node> window = _windowPanelDict[windowName]) window->Destroy();
}

}  // namespace OrloFramework
