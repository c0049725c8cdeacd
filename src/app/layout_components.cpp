#include "app/layout_components.h"

#include "core/util/type_name.h"
#include "engine/layout/layout.h"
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
}
