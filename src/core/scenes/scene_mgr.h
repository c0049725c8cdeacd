#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// Changes scenes between frames, so that the caller may be part of the scene that goes.
class SceneMgr : public engine::Component {
public:
    /// The one on the loading manager's node, where it is added if need be.
    static SceneMgr& Inst();

    /// `progress` hears of every frame that the load is still under way. Either callback may be empty.
    void LoadSceneAsync(std::string sceneName, std::function<void()> callback, std::function<void(float)> progress);
    static const std::string& CurAcitveSceneName();
    void RemoveScene(std::string sceneNmae);

private:
    void Awake() override;
};
