#pragma once

#include "data/rewards/game_prop_item_data.h"
#include "engine/scene/component.h"

/// Shows a reward item, on a node with the children "propIcon" and "propNum".
class GamePropItem : public engine::Component {
public:
    void InitUI(PropItem item);
};
