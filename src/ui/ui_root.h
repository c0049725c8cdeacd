#pragma once

#include "engine/scene/node.h"

class SceneFadeInOut;

namespace engine {
class Camera;
}

/// The camera and the six layers that pages lie in. It is built at its first use and kept across scenes.
class UIRoot : public engine::Component {
public:
    static UIRoot& Instance();

    /// Whether a finger is down on anything that takes taps.
    static bool JudgeTouchUI();
    /// Switches all taps, and the mask layer with them.
    void EnableEventSystem(bool enable);
    /// Switches the mask layer.
    void EnableOtherRoot(bool enable) { maskRoot->SetActive(enable); }

    // Bottom to top, at the orders 0, 5, 10, 20, 30 and 40.
    engine::Handle<engine::Node> buildingTipsRoot;
    engine::Handle<engine::Node> normalRoot;
    engine::Handle<engine::Node> fixedRoot;
    engine::Handle<engine::Node> carHeadTextRoot;
    engine::Handle<engine::Node> popupRoot;
    engine::Handle<engine::Node> maskRoot;

    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<SceneFadeInOut> jumpScene;

private:
    void Awake() override;
    void InitRoot();
    engine::Node& CreateSubCanvasForRoot(std::string name, int sort, bool scaled);
};
