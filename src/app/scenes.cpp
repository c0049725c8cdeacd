/*
 * Gives the engine a building function for each start scene, by name. Two of them share the normal
 * boot and differ in the debug flag and the overlays.
 */
#include "app/scenes.h"

#include "app/game.h"
#include "app/game_entry.h"
#include "app/game_launch.h"
#include "devtools/dev_layout.h"
#include "devtools/overlays/debug_manager.h"
#include "devtools/overlays/frame_rate.h"
#include "engine/scene/canvas.h"
#include "services/device/kiro2android.h"

using namespace engine;
using OrloFramework::GameLaunch;

namespace {

void BuildGame(bool isDebug) {
    Node::Create("Kiro2Android").Add<OrloFramework::ZAL::Kiro2Android>();
    Node::Create("GameLaunch").Add<GameLaunch>(isDebug);
}

// The debug flag travels through GameLaunch to LoadingMgr, which then adds its own frame rate and
// log viewer.
void BuildGameWithOverlays() {
    BuildGame(true);
    Node& overlays = Node::Create("Overlays");
    overlays.Add<ShowFps>();
    overlays.Add<DebugManager>();
}

}  // namespace

void DefineScenes() {
    Scene::Define(kDefaultScene, [] { BuildGame(false); });
    // This scene boots through GameEntry in place of GameLaunch.
    Scene::Define("GameEntry", [] { GameEntry::Instance(); });
    Scene::Define("Overlays", BuildGameWithOverlays);
    Scene::Define("LayoutEditor", [] { InstantiateDevLayout("LayoutEditor").Add<PageRoot>(); });
}
