/*
 * Keeps the table from XML tag to the functions that create and copy a component. Registration
 * fills it, and the layout reader looks up each component tag in it. The engine's own kinds go
 * through the same RegisterComponent template as any other.
 */
#include <map>

#include "engine/anim/particles.h"
#include "engine/anim/rig.h"
#include "engine/core/global.h"
#include "engine/layout/layout.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/arrangement.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/video.h"

namespace engine {
namespace {

using ComponentKinds = std::map<std::string, ComponentKind, std::less<>>;

}  // namespace

void RegisterComponentKind(std::string tag, ComponentKind kind) {
    // Registering a tag again replaces its earlier kind.
    Global<ComponentKinds>()[std::move(tag)] = kind;
}

const ComponentKind* FindComponentKind(std::string_view tag) {
    const auto& kinds = Global<ComponentKinds>();
    // The transparent comparator lets a string_view be looked up without building a string.
    // Pointers to map values stay valid as other tags are added.
    const auto found = kinds.find(tag);
    return found == kinds.end() ? nullptr : &found->second;
}

// Must run before a layout that uses these tags is read, since the reader treats an unregistered
// tag as a fault.
void RegisterEngineComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<Clip>("Clip");
    RegisterComponent<Column>("Column");
    RegisterComponent<Dropdown>("Dropdown");
    RegisterComponent<Grid>("Grid");
    RegisterComponent<Group>("Group");
    RegisterComponent<HitArea>("HitArea");
    RegisterComponent<Image>("Image");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<PageRoot>("PageRoot");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<Rig>("Rig");
    RegisterComponent<Row>("Row");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Text>("Text");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<Unplaced>("Unplaced");
    RegisterComponent<Video>("Video");
}

}  // namespace engine
