/*
 * Builds one lasting root node with the UI camera and the layers, and switches or tests the taps
 * on it. The first call of Instance adds the component, whose Awake registers it, and then has
 * InitRoot build the rest; later calls return the registered object.
 */
#include "ui/ui_root.h"

#include "core/scenes/scene_fade_in_out.h"
#include "core/singleton/registered.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "ui/widgets/touch.h"

using namespace engine;

UIRoot& UIRoot::Instance() {
    if (!Registered<UIRoot>()) Node::Create("UIRoot").Add<UIRoot>().InitRoot();
    return *Registered<UIRoot>();
}

void UIRoot::Awake() {
    Registered<UIRoot>() = this;
}

void UIRoot::InitRoot() {
    GetNode().placement = Placement::Stretched();
    Scene::KeepAcrossScenes(GetNode());

    Node& camera = GetNode().AddChild("UICamera");
    uiCamera = camera.Add<Camera>();
    jumpScene = camera.Add<SceneFadeInOut>();

    buildingTipsRoot = CreateSubCanvasForRoot("BuildingTipsRoot", 0, false);
    normalRoot = CreateSubCanvasForRoot("NormalRoot", 5, false);
    // Only this layer and the mask layer get a scaler to the design size.
    fixedRoot = CreateSubCanvasForRoot("FixedRoot", 10, true);
    carHeadTextRoot = CreateSubCanvasForRoot("CarHeadTextRoot", 20, false);
    popupRoot = CreateSubCanvasForRoot("PopupRoot", 30, false);
    maskRoot = CreateSubCanvasForRoot("MaskRoot", 40, true);
}

Node& UIRoot::CreateSubCanvasForRoot(std::string name, int sort, bool scaled) {
    Node& layer = GetNode().AddChild(std::move(name));
    layer.placement = Placement::Stretched();
    layer.Add<Canvas>(sort);
    layer.Add<VelGraphicRaycaster>();
    if (scaled) layer.Add<CanvasScaler>(Screen::kDesignSize);
    return layer;
}

bool UIRoot::JudgeTouchUI() {
    return Input::IsTouching() && Input::HitTest(Input::PointerPosition());
}

void UIRoot::EnableEventSystem(bool enable) {
    // The group's flag stops taps on the whole root but leaves its layers in view. The mask layer
    // is deactivated as a node, so what lies in it goes out of sight as well.
    GetNode().GetOrAdd<Group>().hit = enable;
    EnableOtherRoot(enable);
}
