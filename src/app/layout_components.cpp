/*
 * Registers the game's own components with the engine under their class names, so that a layout
 * can ask for them by tag. The work is one fold over lists of types, which makes one registration
 * for each type in turn.
 */
#include "app/layout_components.h"

#include "core/util/class_name.h"
#include "devtools/console/cheat_widgets.h"
#include "devtools/console/cheat_window.h"
#include "devtools/editor/card_layout_func.h"
#include "devtools/overlays/log_viewer.h"
#include "devtools/pages/game_config_view.h"
#include "engine/layout/layout.h"
#include "features/guide/guidance_event_penetrate.h"
#include "features/guide/guide_mask.h"
#include "features/guide/guide_test.h"
#include "features/guide/image_with_hole.h"
#include "features/wheel/luck_roll_rotate.h"
#include "ui/widgets/depth.h"
#include "ui/widgets/game_child_scroll_view.h"
#include "ui/widgets/screen_adapters.h"
#include "ui/widgets/spinners.h"
#include "ui/widgets/touch.h"
#include "ui/widgets/ui_loop_list.h"

using namespace OrloFramework;

namespace {

/// The tag of each is the name of its class.
template <class... Components>
void Register() {
    (engine::RegisterComponent<Components>(ClassName<Components>()), ...);
}

}  // namespace

// A component that a layout is to carry needs a place in one of these lists. The tag follows the
// class name, so renaming a class also changes the tag that the layouts have to use.
void RegisterLayoutComponents() {
    Register<GuidanceEventPenetrate, GuideMask, GuideTest, ImageWithHole>();
    Register<LuckRollRotate>();
    Register<GameAdaptHide, GameAdaptScreen, Rotate, Upright, WaiteRote, UIDepth, PsDepth>();
    Register<CustomEventTrigger, GameChildScrollView, TouchTool, UILoopList, VerticalScrollMove>();
    Register<CheatOpenButton, MainWindowUI, SliderValueGetter, UGUIDragObject, CardConfigInfo, CardLayoutFunc,
             LogViewer>();
}
