/*
 * Puts scene changes off through a delayed call on this component, so the code that asked for one
 * returns first. The component registers itself in `Awake`, which is how `Inst` finds it again.
 */
#include "core/scenes/scene_mgr.h"

#include "app/loading_mgr.h"
#include "core/singleton/registered.h"
#include "core/util/routo_util.h"

using namespace engine;

SceneMgr& SceneMgr::Inst() {
    // The loading manager must already be registered when the component has to be added, since its
    // pointer is dereferenced unchecked.
    return Registered<SceneMgr>() ? *Registered<SceneMgr>() : Registered<LoadingMgr>()->RootObject().Add<SceneMgr>();
}

void SceneMgr::Awake() {
    Registered<SceneMgr>() = this;
}

void SceneMgr::LoadSceneAsync(std::string sceneName, std::function<void()> callback,
                              std::function<void(float)> progress) {
    if (progress) progress(0);
    // The name and callback are moved into the closure, as the caller may be gone when it runs.
    VeskExtensions::StartDelayed(*this, 1, [sceneName = std::move(sceneName), callback = std::move(callback)] {
        Scene::Load(sceneName);
        if (callback) callback();
    });
}

const std::string& SceneMgr::CurAcitveSceneName() {
    return Scene::ActiveName();
}

void SceneMgr::RemoveScene(std::string sceneNmae) {
    VeskExtensions::StartDelayed(*this, 1, [name = std::move(sceneNmae)] { Scene::Unload(name); });
}
