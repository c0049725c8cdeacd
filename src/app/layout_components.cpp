#include "app/layout_components.h"

#include "core/util/type_name.h"
#include "engine/layout/layout.h"
#include "features/guide/guidance_event_penetrate.h"
#include "features/guide/guide_mask.h"
#include "features/guide/guide_test.h"
#include "features/guide/image_with_hole.h"
#include "ui/widgets/screen_adapters.h"
#include "ui/widgets/spinners.h"

namespace {

/// The tag of each is the name of its class.
template <class... Components>
void Register() {
    (engine::RegisterComponent<Components>(TypeName<Components>()), ...);
}

}  // namespace

void RegisterLayoutComponents() {
    Register<GameAdaptHide, GameAdaptScreen, Rotate, WaiteRote>();
    Register<GuidanceEventPenetrate, GuideMask, GuideTest, ImageWithHole>();
}
